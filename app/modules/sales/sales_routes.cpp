// The sales in the shell: the screen is not built yet. Its controller is the session's, so opening
// only reloads the sales (at once, not after the list delay).
#include "app/modules/sales/controllers/sales_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::sales {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/sales"), {.open = [] { lookUpAndStart<SalesController>([](auto* c) { fire(c->getSales(QString())); }); }});
}

}  // namespace kemora::sales
