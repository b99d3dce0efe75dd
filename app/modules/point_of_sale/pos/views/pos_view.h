// The keyboard point of sale at "/pos": the gate by the sale rights, then the one screen used at
// every window width.
#pragma once

#include "app/widgets/widget_style.h"

#include <QWidget>
#include <functional>

class QHBoxLayout;
class QVBoxLayout;
class QLineEdit;
class QComboBox;
class QScrollArea;
class QPushButton;
class QToolButton;
class QAbstractButton;

namespace kemora {
class PosController;
enum class SaleLineText;
class FocusNode;
class LineColumn;
class PickerCore;
}  // namespace kemora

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
    // How often the whole line grid was built, how many line rows were built on their own (an add at
    // the end builds its row only) and how many kept rows were brought up to date (a changed line):
    // what the screen's cost is measured by.
    int gridBuilds() const { return m_gridBuilds; }
    int rowsBuilt() const { return m_rowsBuilt; }
    int rowsUpdated() const { return m_rowsUpdated; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addBarButton(QHBoxLayout* bar, const QString& label, IconKind icon, std::function<void()> onTap,
                      const QString& name);
    void fitBar();
    void rebuildLines();
    void linesAdded(int first, int count);
    void linesRemoved(int first, int count);
    void lineReplaced(int index);
    // Scrolls the grid so that `row` (a row of the column, or a widget in one) is on screen whole.
    void showRow(QWidget* row);
    // Before an add of rows `room` tall above the entry row: the grid scrolled to where it will stand.
    void scrollAheadOfAdd(int room);
    // After an add: the entry row, where the cursor waits for the next line, once the grid is placed.
    void showEntryRowSoon();
    static void showHidden(QToolButton* eye, bool hidden);
    // The row of line `i` (or the entry row): its own widget, laid out by the columns' shares.
    QWidget* buildRow(int i, bool entry);
    QList<int> columnStretch() const;
    void addCell(QHBoxLayout* row, QWidget* cell, int column);
    QWidget* actionsCell(QWidget* a, QWidget* b);
    QAbstractButton* noteButton(bool entry, int index);
    QLineEdit* lineCell(QHBoxLayout* row, int column, bool entry, int index, SaleLineText text, const QString& focusKey,
                        const QString& placeholder, bool editable);
    PosController* m_c;
    LineColumn* m_lines = nullptr;  // the heading, a row a line, the entry row
    QScrollArea* m_scroll = nullptr;
    bool m_entryPending = false;  // the entry row is to be shown once the grid has its new height
    QComboBox* m_series = nullptr;
    QComboBox* m_tax = nullptr;  // the GST picker
    QComboBox* m_vat = nullptr;  // the VAT picker
    PickerCore* m_customer = nullptr;
    QList<QWidget*> m_wideBar, m_narrowBar;  // the top bar's captions, and its icons that stand in for them
    int m_shownLines = 0;
    int m_gridBuilds = 0;
    int m_rowsBuilt = 0;
    int m_rowsUpdated = 0;
};

}  // namespace kemora::pos
