// The expense purchase return form's page ("/add-expense-purchase-return"): the permission gate and
// the switch between the keyboard layout (from 768 wide) and the touch layout below it, with its
// cards, line sheet, save sheet and the product search page.
#pragma once

#include "app/modules/purchases/kit/views/add_purchase_search_product_view.h"
#include "app/widgets/form_pieces.h"

#include <QWidget>

class QLineEdit;
class QVBoxLayout;

namespace kemora {
class AddExpensePurchaseReturnController;
}  // namespace kemora

namespace kemora::add_expense_purchase_return {

// The form's controller with its batch choice, project split, scanner and closing: what the binding
// builds, and what a test opens.
AddExpensePurchaseReturnController* newAddExpensePurchaseReturnController();

class AddExpensePurchaseReturnView : public QWidget {
    Q_OBJECT
public:
    explicit AddExpensePurchaseReturnView(QWidget* parent = nullptr);
};

class AddExpensePurchaseReturnLargescreenView : public ArrowFocusForm {
    Q_OBJECT
public:
    explicit AddExpensePurchaseReturnLargescreenView(QWidget* parent = nullptr);

private:
    QWidget* buildHeader();
    QWidget* buildAdjustments();
    QWidget* buildRow(bool entry, int index);
    void rebuildRows();
    // Enter in a cost cell: the line worked out (the entry row also added), and 200 ms later the
    // cursor in the next line's SKU (the entry row's after the last line).
    void finishCost(bool entry, int index);

    AddExpensePurchaseReturnController* m_c;
    QVBoxLayout* m_rows = nullptr;
};

class AddExpensePurchaseReturnMobileView : public QWidget {
    Q_OBJECT
public:
    explicit AddExpensePurchaseReturnMobileView(QWidget* parent = nullptr);
    // The sheet that edits line `index`.
    static void openLineSheet(AddExpensePurchaseReturnController* c, int index);
    // The sheet of the foot's "Save": supplier, date, reference, discount, freight, "Confirm".
    static void openSaveSheet(AddExpensePurchaseReturnController* c);
    // The shared search page over the return.
    static purchases_kit::ProductSearchPageOptions searchPage(AddExpensePurchaseReturnController* c);

private:
    void rebuildTiles();
    AddExpensePurchaseReturnController* m_c;
    QVBoxLayout* m_tiles = nullptr;
};

}  // namespace kemora::add_expense_purchase_return
