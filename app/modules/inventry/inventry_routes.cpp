// The product list in the shell: the screen is not built yet. Its controller is the session's, so
// opening only reloads the products.
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::inventry {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/inventry"), {.open = [] { lookUpAndStart<InventryController>([](auto* c) { c->getProducts(); }); }});
}

}  // namespace kemora::inventry
