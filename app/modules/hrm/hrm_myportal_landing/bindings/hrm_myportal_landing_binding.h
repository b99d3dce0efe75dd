#pragma once

#include "app/modules/hrm/hrm_myportal_landing/controllers/hrm_myportal_landing_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct HrmMyportalLandingBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HrmMyportalLandingController>(Scope::Session);
    }
};

}  // namespace kemora
