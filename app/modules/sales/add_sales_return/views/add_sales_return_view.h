// The sales-return form at "/add-sales-return": the permission gate of the current mode, then the
// keyboard layout from 768 wide and the touch layout below.
#pragma once

#include <QWidget>

class QGridLayout;
class QLineEdit;

namespace kemora {
class AddSalesReturnController;
enum class SaleLineText;
class FocusNode;
}  // namespace kemora

namespace kemora::add_sales_return {

class AddSalesReturnView : public QWidget {
    Q_OBJECT
public:
    explicit AddSalesReturnView(QWidget* parent = nullptr);
};

// "Add Sales Return", or "Edit Sales Return #" and the return's number.
QString formTitle(const AddSalesReturnController* c);

class AddSaleReturnLargescreenViewView : public QWidget {
    Q_OBJECT
public:
    explicit AddSaleReturnLargescreenViewView(AddSalesReturnController* controller, QWidget* parent = nullptr);

protected:
    // Arrow Down and Up in a field move to the next and the previous control (the scrolling grid
    // would otherwise take them).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildLines();
    QLineEdit* lineCell(int row, int column, bool entry, int index, SaleLineText text, const QString& focusKey,
                        const QString& hint, bool editable);
    void addEntryRow();
    void finishLineDiscount(int index);
    AddSalesReturnController* m_c;
    QWidget* m_lines = nullptr;
    QGridLayout* m_grid = nullptr;
};

// Opens the line-note dialog of the entry row.
void openReturnNoteDialog(AddSalesReturnController* c);

}  // namespace kemora::add_sales_return
