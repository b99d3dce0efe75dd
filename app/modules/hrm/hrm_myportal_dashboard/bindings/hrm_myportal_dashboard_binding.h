#pragma once

#include "app/modules/hrm/kit/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm/kit/widgets/punch_response_widgets.h"
#include "app/platform/registry.h"

namespace kemora {

// The staff member's data: gone at sign-out. Its punch dialogs and scanner are the kit's.
struct HrmMyportalDashboardBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HrmMyportalDashboardController>(&hrm_kit::newPortalDashboard, Scope::Session);
    }
};

}  // namespace kemora
