// The purchases in the shell: the screen is not built yet; opening registers the controller when
// missing and reloads the list.
#include "app/modules/purchases/controllers/purchases_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::purchases {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/purchases"), {.open = [] {
        registerIfMissing<PurchasesController>();
        lookUpAndStart<PurchasesController>([](auto* c) { c->getList(); });
    }});
}

}  // namespace kemora::purchases
