// The purchase returns in the shell: the screen is not built yet; opening registers the controller
// when missing and reloads the list.
#include "app/modules/purchase_returns/controllers/purchase_returns_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::purchase_returns {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/purchase-returns"), {.open = [] {
        registerIfMissing<PurchaseReturnsController>();
        lookUpAndStart<PurchaseReturnsController>([](auto* c) { c->getList(); });
    }});
}

}  // namespace kemora::purchase_returns
