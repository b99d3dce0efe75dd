// The bottom bar of the large purchase-side forms: items, tax and taxable value at the left, the
// grand total and "Save" at the right. Each form gives its own figures and its own save action.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace kemora {
class RxBase;
}  // namespace kemora

namespace kemora::purchases_kit {

struct BottomTotalFigures {
    // The lines, their amounts and the header figures: the bar redraws when any of these changes.
    QList<const RxBase*> redrawOn;
    std::function<int()> items;
    std::function<double()> tax;
    std::function<double()> grandTotal;
    // The "Taxable Value" the form sends (unset: the grand total less the tax).
    std::function<double()> taxable;
    // Places after the point: the grand total's, and the tax's and taxable value's.
    std::function<int()> totalDecimals;
    std::function<int()> taxDecimals;
};

// The figures of a line form whose controller has the purchase return's shape: its `cartItems`,
// `totalTax()`, `grandTotal()`, `taxableValue()` and the discount and freight fields, redrawn also
// when `totalsChanged` fires; both kinds of places are `decimals` of the form (2 once it is gone).
template <class Form>
BottomTotalFigures lineFormFigures(Form* form, const RxBase* totalsChanged, int (*decimals)(const Form&)) {
    QPointer<Form> g(form);
    BottomTotalFigures f;
    f.redrawOn = {&form->cartItems, totalsChanged, &form->discountController.text,
                  &form->freightChargesController.text};
    f.items = [g] { return g ? static_cast<int>(g->cartItems.size()) : 0; };
    f.tax = [g] { return g ? g->totalTax() : 0.0; };
    f.grandTotal = [g] { return g ? g->grandTotal() : 0.0; };
    f.taxable = [g] { return g ? g->taxableValue() : 0.0; };
    f.totalDecimals = [g, decimals] { return g ? decimals(*g) : 2; };
    f.taxDecimals = f.totalDecimals;
    return f;
}

class PurchaseBottomTotalArea : public QWidget {
    Q_OBJECT
public:
    PurchaseBottomTotalArea(BottomTotalFigures figures, std::function<void()> onSave, QWidget* parent = nullptr);

    QString grandTotalText() const;
    QString taxText() const;
    QString taxableText() const;
    QPushButton* saveButton() const { return m_save; }

private:
    void redraw();
    BottomTotalFigures m_f;
    QLabel* m_items;
    QLabel* m_tax;
    QLabel* m_taxable;
    QLabel* m_total;
    QPushButton* m_save;
};

}  // namespace kemora::purchases_kit
