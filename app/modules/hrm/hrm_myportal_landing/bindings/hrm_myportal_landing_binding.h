#pragma once

#include "app/modules/hrm/hrm_myportal_landing/controllers/hrm_myportal_landing_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct HrmMyportalLandingBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<HrmMyportalLandingController>()) r.lazyPut<HrmMyportalLandingController>(Scope::Session);
    }
};

}  // namespace kemora
