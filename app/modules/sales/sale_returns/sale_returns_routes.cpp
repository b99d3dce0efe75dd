// The sale-returns list, top-level and in the shell; each opening in the shell loads the page
// anew.
#include "app/modules/sales/kit/controllers/sale_returns_controller.h"
#include "app/modules/sales/sale_returns/bindings/sale_returns_binding.h"
#include "app/modules/sales/sale_returns/views/sale_returns_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::sale_returns {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/sale-returns"),
                   {.bind = &SaleReturnsBinding::dependencies, .page = [] { return new SaleReturnsView(true); }});
    routes.addInShellPage(
        QStringLiteral("/sale-returns"),
        {.open = [] { Registry::instance().lazyPutIfMissing<SaleReturnsController>(&SaleReturnsBinding::build); },
         .page = [] { return new SaleReturnsView; }});
}

}  // namespace kemora::sale_returns
