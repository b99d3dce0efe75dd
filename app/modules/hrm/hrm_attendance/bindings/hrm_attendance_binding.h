#pragma once

#include "app/modules/hrm/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's state lives for the session: the area's page and the route share it.
struct HrmAttendanceBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HrmAttendanceController>(Scope::Session);
    }
};

}  // namespace kemora
