// The draft sales in the shell: the screen is not built yet; opening registers its controller.
#include "app/modules/draft_sales/controllers/draft_sales_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::draft_sales {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/draft-sales"), {.open = [] { registerIfMissing<DraftSalesController>(); }});
}

}  // namespace kemora::draft_sales
