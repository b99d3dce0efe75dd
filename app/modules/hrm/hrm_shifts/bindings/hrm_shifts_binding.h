#pragma once

#include "app/modules/hrm/kit/controllers/hrm_shifts_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The session's shift list: the HRM area registers it at its start; the page registers one only
// when none is.
struct HrmShiftsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HrmShiftsController>(Scope::Session);
    }
};

}  // namespace kemora
