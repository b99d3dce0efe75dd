#pragma once

#include "app/modules/hrm/kit/controllers/hrm_myportal_dashboard_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The staff member's data: gone at sign-out.
struct HrmMyportalDashboardBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HrmMyportalDashboardController>(Scope::Session);
    }
};

}  // namespace kemora
