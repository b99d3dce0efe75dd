// The quotations list; it prints through the sales documents' print dialog.
#include "app/modules/sales/kit/controllers/quotations_controller.h"
#include "app/modules/sales/quotations/bindings/quotations_binding.h"
#include "app/modules/sales/quotations/views/quotations_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::quotations {

// The same path is registered as a page and inside the shell. The page binds the controller lazily
// and asks for the back control; the shell entry makes sure, on opening, that the list is
// registered and wired.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/quotations"),
                   {.bind = &QuotationsBinding::dependencies, .page = [] { return new QuotationsView(true); }});
    routes.addInShellPage(QStringLiteral("/quotations"),
                          {.open = [] { QuotationsBinding::list(); }, .page = [] { return new QuotationsView; }});
}

}  // namespace kemora::quotations
