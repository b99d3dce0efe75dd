#pragma once

#include "app/modules/hrm/leave_requests/controllers/leave_requests_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct LeaveRequestsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<LeaveRequestsController>();
    }
};

}  // namespace kemora
