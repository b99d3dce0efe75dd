#pragma once

#include "app/modules/hrm/hrm_landing/widgets/attendance_qr_desk.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// A back-office session has the landing controller from its start; this only makes one when none is there.
struct HrmLandingBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HrmLandingController>(&hrm_landing::newHrmLandingController, Scope::Session);
    }
};

}  // namespace kemora
