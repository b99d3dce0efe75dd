// The pages this module adds to the routes.
#include "app/modules/reports_landing_page/controllers/reports_landing_page_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::reports_landing_page {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/reports-landing-page"), {.open = [] { registerIfMissing<ReportsLandingPageController>(); }});
}

}  // namespace kemora::reports_landing_page
