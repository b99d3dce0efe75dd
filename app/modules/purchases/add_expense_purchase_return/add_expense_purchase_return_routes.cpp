// The expense purchase return form: its page, and the controller's hooks filled with the batch
// choice, the project split, the scanner and the navigator's closing of the form.
#include "app/modules/purchases/add_expense_purchase_return/bindings/add_expense_purchase_return_binding.h"
#include "app/modules/purchases/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/purchases/add_expense_purchase_return/views/add_expense_purchase_return_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/select_variation.h"
#include "app/widgets/picker_helpers.h"
#include "app/widgets/project_wise_entry.h"
#include "app/widgets/responsive_widget.h"

namespace kemora::add_expense_purchase_return {

namespace {
const QString kReturnPage = QStringLiteral("/add-expense-purchase-return");
}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    AddExpensePurchaseReturnController::chooseBatch = [](ProductModel product, QList<ProductVariationModel> batches) {
        return selectVariationHandlerView(std::move(product), std::move(batches));
    };
    AddExpensePurchaseReturnController::openProjectSplit = [](ProjectLines lines, double amount) {
        Navigator* nav = Navigator::instance();
        const bool small = nav && nav->host() && ResponsiveWidget::isSmallScreen(nav->host());
        return askProjectSplit(std::move(lines), amount, small);
    };
    AddExpensePurchaseReturnController::scanCode = [] { return scanBarcodeHelper(); };
    AddExpensePurchaseReturnController::closeForm = [] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->currentName() == kReturnPage) nav->back(true);
    };
    routes.addPage(kReturnPage, {.bind = &AddExpensePurchaseReturnBinding::dependencies,
                                 .page = [] { return new AddExpensePurchaseReturnView; }});
}

}  // namespace kemora::add_expense_purchase_return
