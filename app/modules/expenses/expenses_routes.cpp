// The pages this module adds to the routes.
#include "app/modules/expenses/controllers/expenses_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::expenses {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/expenses"), {.open = [] { registerIfMissing<ExpensesController>(); }});
}

}  // namespace kemora::expenses
