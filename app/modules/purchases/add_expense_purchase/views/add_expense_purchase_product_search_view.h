// The small window's way of adding expense items: a page that searches the catalogue by text or
// category, lists every result (no pages), and puts a product into the purchase through the confirm
// sheet, where the quantity and costs are checked first. It keeps nothing of its own: the results,
// the category and the open price details live in the form's controller.
#pragma once

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace kemora {
class AddExpensePurchaseController;
}  // namespace kemora

namespace kemora::add_expense_purchase {

class AddExpensePurchaseProductSearchView : public QWidget {
    Q_OBJECT
public:
    explicit AddExpensePurchaseProductSearchView(QWidget* parent = nullptr);
    // Leaving in any way (back arrow, foot bar, the navigator's back) resets the search.
    ~AddExpensePurchaseProductSearchView() override;

    // Opens the page over the form.
    static void open();
    // The sheet over the entry line: "Qty", the two unit costs and the line total; "Confirm" adds
    // the line.
    static void openConfirmSheet(AddExpensePurchaseController* c);

private:
    void rebuildBody();
    void rebuildFoot();
    QWidget* tile(int position);

    AddExpensePurchaseController* m_c;
    QVBoxLayout* m_body = nullptr;
    QPushButton* m_foot = nullptr;
};

}  // namespace kemora::add_expense_purchase
