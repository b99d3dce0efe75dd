// The purchase-return form's page ("/add-purchase-return"): the permission gate and the switch
// between the keyboard layout (from 768 wide) and the touch layout below it, with its cart, line
// sheet, confirm sheet and the product search page.
#pragma once

#include "app/modules/purchases/kit/views/add_purchase_search_product_view.h"
#include "app/widgets/form_pieces.h"

#include <QWidget>

class QLineEdit;
class QVBoxLayout;

namespace kemora {
class AddPurchaseReturnController;
}  // namespace kemora

namespace kemora::add_purchase_return {

// The form's controller with its closing, the batch-wise entry and the scanner: what the binding
// builds, and what a test opens.
AddPurchaseReturnController* newAddPurchaseReturnController();

class AddPurchaseReturnView : public QWidget {
    Q_OBJECT
public:
    explicit AddPurchaseReturnView(QWidget* parent = nullptr);
};

class AddPurchaseReturnLargescreenView : public ArrowFocusForm {
    Q_OBJECT
public:
    explicit AddPurchaseReturnLargescreenView(QWidget* parent = nullptr);

private:
    QWidget* buildHeader();
    QWidget* buildAdjustments();
    QWidget* buildRow(bool entry, int index);
    void rebuildRows();
    void submitPrice(bool entry, int index);

    AddPurchaseReturnController* m_c;
    QVBoxLayout* m_rows = nullptr;
};

class AddPurchaseReturnMobileView : public QWidget {
    Q_OBJECT
public:
    explicit AddPurchaseReturnMobileView(QWidget* parent = nullptr);
    // The sheet that edits line `index`.
    static void openLineSheet(AddPurchaseReturnController* c, int index);
    // The sheet of the bottom bar's "Save": supplier, date, reference, treatment, location, "Confirm".
    static void openConfirmSheet(AddPurchaseReturnController* c);
    // The shared search page over the return: "Add" makes a line at once (a variable product's
    // opens its batch-wise entry), a variable product already in the return reopens its batches.
    static purchases_kit::ProductSearchPageOptions searchPage(AddPurchaseReturnController* c);

private:
    void rebuildTiles();
    AddPurchaseReturnController* m_c;
    QVBoxLayout* m_tiles = nullptr;
};

}  // namespace kemora::add_purchase_return
