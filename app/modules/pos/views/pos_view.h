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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildLines();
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
};

}  // namespace kemora::pos
