// The expense purchase list, a page of its own over the shell (the side menu and the More page open
// it so). Its filter panel and PDF export are the purchase lists' (filled by the purchases' routes file).
#include "app/modules/purchases/expense_purchases/bindings/expense_purchases_binding.h"
#include "app/modules/purchases/expense_purchases/views/expense_purchases_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::expense_purchases {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/expense-purchases"), {.bind = &ExpensePurchasesBinding::dependencies, .page = [] {
                                                              return new ExpensePurchasesView(nullptr, true);
                                                          }});
}

}  // namespace kemora::expense_purchases
