// The reports page in the shell: the screen is not built yet; opening registers its controller.
#include "app/modules/reports_landing_page/bindings/reports_landing_page_binding.h"
#include "app/modules/reports_landing_page/controllers/reports_landing_page_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::reports_landing_page {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/reports-landing-page"), {.open = [] { ReportsLandingPageBinding::dependencies(); }});
}

}  // namespace kemora::reports_landing_page
