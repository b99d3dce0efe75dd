// The expense purchase return list, a page of its own over the shell (the side menu and the More
// page open it so). Its filter panel and PDF export are the purchase lists' (filled by the purchases'
// routes file).
#include "app/modules/purchases/expense_purchase_returns/bindings/expense_purchase_returns_binding.h"
#include "app/modules/purchases/expense_purchase_returns/views/expense_purchase_returns_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::expense_purchase_returns {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/expense-purchase-returns"),
                   {.bind = &ExpensePurchaseReturnsBinding::dependencies,
                    .page = [] { return new ExpensePurchaseReturnsView(nullptr, true); }});
}

}  // namespace kemora::expense_purchase_returns
