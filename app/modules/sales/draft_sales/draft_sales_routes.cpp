// The drafts list, top-level and in the shell; its search panel.
#include "app/modules/sales/draft_sales/bindings/draft_sales_binding.h"
#include "app/modules/sales/draft_sales/views/draft_sales_view.h"
#include "app/modules/sales/kit/controllers/draft_sales_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::draft_sales {

// One path has two entries that share the binding: the page of its own is built with `topLevel`
// true and so gets a back control, while the one in the shell keeps the default false.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/draft-sales"),
                   {.bind = &DraftSalesBinding::dependencies, .page = [] { return new DraftSalesView(true); }});
    routes.addInShellPage(QStringLiteral("/draft-sales"),
                          {.open = &DraftSalesBinding::dependencies, .page = [] { return new DraftSalesView; }});
}

}  // namespace kemora::draft_sales
