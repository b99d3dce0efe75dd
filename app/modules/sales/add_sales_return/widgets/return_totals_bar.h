// The totals bar at the foot of the large sales-return form: lines, discount, tax, taxable value,
// the grand total and the save button. The point of sale has its own.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QAbstractButton;

namespace kemora {
class AddSalesReturnController;
}

namespace kemora::add_sales_return {

class BottomTotalArea : public QWidget {
    Q_OBJECT
public:
    BottomTotalArea(AddSalesReturnController* controller, std::function<void()> onSave, QWidget* parent = nullptr);
    // One label and its value: the label at half strength, the value semi-bold.
    static QString subtotalText(const QString& label, const QString& value);
    QString grandTotalText() const;
    QAbstractButton* saveButton() const { return m_save; }

private:
    void redraw();
    AddSalesReturnController* m_c;
    QLabel* m_items;
    QLabel* m_discount;
    QLabel* m_tax;
    QLabel* m_taxable;
    QLabel* m_total;
    QAbstractButton* m_save;
};

}  // namespace kemora::add_sales_return
