// The expense purchase return form's page; its controller is built with its hooks by the binding.
#include "app/modules/purchases/add_expense_purchase_return/bindings/add_expense_purchase_return_binding.h"
#include "app/modules/purchases/add_expense_purchase_return/views/add_expense_purchase_return_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_expense_purchase_return {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-expense-purchase-return"),
                   {.bind = &AddExpensePurchaseReturnBinding::dependencies,
                    .page = [] { return new AddExpensePurchaseReturnView; }});
}

}  // namespace kemora::add_expense_purchase_return
