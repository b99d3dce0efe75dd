#pragma once

#include "app/modules/hrm/hrm_myportal_landing/controllers/hrm_myportal_landing_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm/kit/widgets/punch_response_widgets.h"
#include "app/platform/registry.h"

namespace kemora {

struct HrmMyportalLandingBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HrmMyportalLandingController>(Scope::Session);
        // The dashboard's controller with its punch dialogs; the shell's start builds it.
        r.lazyPutIfMissing<HrmMyportalDashboardController>(&hrm_kit::newPortalDashboard, Scope::Session);
    }
};

}  // namespace kemora
