#pragma once

#include "app/modules/reports/reports_landing_page/controllers/reports_landing_page_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The reports page's controller, kept while the shell shows its page.
struct ReportsLandingPageBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ReportsLandingPageController>();
    }
};

}  // namespace kemora
