// The bottom bar of the large purchase-side forms: items, tax and taxable value at the left, the
// grand total and "Save" at the right. The purchase form's bar reads its own controller; another
// form (a return) gives its figures and places the bar with its own save action.
#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace kemora {
class AddPurchaseController;
class RxBase;
}  // namespace kemora

namespace kemora::add_purchase {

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

class AddPurchaseBottomTotalArea : public QWidget {
    Q_OBJECT
public:
    // The purchase form's bar, over the registered `AddPurchaseController`.
    explicit AddPurchaseBottomTotalArea(std::function<void()> onSave, QWidget* parent = nullptr);
    AddPurchaseBottomTotalArea(BottomTotalFigures figures, std::function<void()> onSave, QWidget* parent = nullptr);
    static BottomTotalFigures forPurchase(AddPurchaseController* c);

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

}  // namespace kemora::add_purchase
