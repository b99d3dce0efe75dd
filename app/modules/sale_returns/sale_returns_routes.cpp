// The sale returns in the shell: the screen is not built yet; opening registers its controller.
#include "app/modules/sale_returns/controllers/sale_returns_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::sale_returns {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/sale-returns"), {.open = [] { registerIfMissing<SaleReturnsController>(); }});
}

}  // namespace kemora::sale_returns
