// The expense purchase form's page; its controller is built with its hooks by the binding.
#include "app/modules/purchases/add_expense_purchase/bindings/add_expense_purchase_binding.h"
#include "app/modules/purchases/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_expense_purchase {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-expense-purchase"), {.bind = &AddExpensePurchaseBinding::dependencies,
                                                             .page = [] { return new AddExpensePurchaseView; }});
}

}  // namespace kemora::add_expense_purchase
