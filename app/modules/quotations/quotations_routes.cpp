// The quotations in the shell: the screen is not built yet; opening registers its controller.
#include "app/modules/quotations/controllers/quotations_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::quotations {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/quotations"), {.open = [] { registerIfMissing<QuotationsController>(); }});
}

}  // namespace kemora::quotations
