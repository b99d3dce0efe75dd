// The pages this module adds to the routes.
#include "app/modules/sale_returns/controllers/sale_returns_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::sale_returns {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/sale-returns"), {.open = [] { registerIfMissing<SaleReturnsController>(); }});
}

}  // namespace kemora::sale_returns
