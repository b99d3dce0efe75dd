// The expense form's own route is a placeholder page: the form opens over the expenses list.
#include "app/modules/purchases/add_expense/views/add_expense_page.h"
#include "app/modules/purchases/kit/bindings/add_expense_binding.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_expense {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-expense"),
                   {.bind = &AddExpenseBinding::dependencies, .page = [] { return addExpensePage(); }});
}

}  // namespace kemora::add_expense
