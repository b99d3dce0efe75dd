// One expense purchase or expense purchase return, a page of its own above the shell; its PDF export
// is the shared options dialog.
#include "app/modules/purchases/expense_purchase_detail/bindings/expense_purchase_detail_binding.h"
#include "app/modules/purchases/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"
#include "app/modules/purchases/expense_purchase_detail/views/expense_purchase_detail_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::expense_purchase_detail {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/expense-purchase-detail"), {.bind = &ExpensePurchaseDetailBinding::dependencies,
                                                                .page = [] { return new ExpensePurchaseDetailView; }});
}

}  // namespace kemora::expense_purchase_detail
