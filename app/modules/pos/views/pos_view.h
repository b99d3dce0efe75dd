// The keyboard point of sale at "/pos": the gate by the sale rights, then the one screen used at
// every window width.
#pragma once

#include <QWidget>

class QGridLayout;
class QLineEdit;
class QComboBox;
class QPushButton;

namespace kemora {
class PosController;
class FocusNode;
class PickerCore;
}

namespace kemora::pos {

QStringList getPermissions(bool isEdit);

class PosView : public QWidget {
    Q_OBJECT
public:
    explicit PosView(QWidget* parent = nullptr);
};

class PosLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit PosLargeScreenView(PosController* controller, QWidget* parent = nullptr);
    // How often the whole line grid was built, and how many line rows were built on their own (an add
    // at the end builds its row only): what the screen's cost is measured by.
    int gridBuilds() const { return m_gridBuilds; }
    int rowsBuilt() const { return m_rowsBuilt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildLines();
    void linesAdded(int first, int count);
    // The widgets of line `i` (or of the entry row) at grid row i + 1.
    void buildRow(int i, bool entry);
    QWidget* actionsCell(QWidget* a, QWidget* b);
    QPushButton* noteButton(bool entry, int index);
    QLineEdit* lineCell(QGridLayout* grid, int row, int column, bool entry, int index, const QString& key,
                        const QString& focusKey, const QString& placeholder, bool editable);
    PosController* m_c;
    QWidget* m_lines = nullptr;
    QGridLayout* m_grid = nullptr;
    QComboBox* m_series = nullptr;
    QComboBox* m_tax = nullptr;
    PickerCore* m_customer = nullptr;
    int m_shownLines = 0;
    int m_gridBuilds = 0;
    int m_rowsBuilt = 0;
};

}  // namespace kemora::pos
