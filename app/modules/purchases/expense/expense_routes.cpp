// The older expense page, above the shell and in it (no menu leads there).
#include "app/modules/purchases/expense/bindings/expense_binding.h"
#include "app/modules/purchases/expense/views/expense_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::expense {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/expense"),
                   {.bind = &ExpenseBinding::dependencies, .page = [] { return new ExpenseView(nullptr, true); }});
    routes.addInShellPage(QStringLiteral("/expense"), {.page = [] { return new ExpenseView; }});
}

}  // namespace kemora::expense
