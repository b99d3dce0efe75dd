// The More page, top-level and in the shell (where opening registers its controller when missing).
#include "app/modules/shell/more/bindings/more_binding.h"
#include "app/modules/shell/more/controllers/more_controller.h"
#include "app/modules/shell/more/views/more_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::more {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/more"), {.bind = &MoreBinding::dependencies, .page = [] { return new MoreView; }});
    routes.addInShellPage(QStringLiteral("/more"),
                          {.open = [] { registerIfMissing<MoreController>(); }, .page = [] { return new MoreView; }});
}

}  // namespace kemora::more
