#pragma once

#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// A back-office session has the landing controller from its start; this only makes one when none is there.
struct HrmLandingBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HrmLandingController>(Scope::Session);
    }
};

}  // namespace kemora
