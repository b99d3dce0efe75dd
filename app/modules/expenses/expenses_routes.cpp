// The expenses in the shell: the screen is not built yet; opening registers its controller.
#include "app/modules/expenses/bindings/expenses_binding.h"
#include "app/modules/expenses/controllers/expenses_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::expenses {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/expenses"), {.open = [] { ExpensesBinding::dependencies(); }});
}

}  // namespace kemora::expenses
