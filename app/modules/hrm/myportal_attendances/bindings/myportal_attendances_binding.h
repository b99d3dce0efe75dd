#pragma once

#include "app/modules/hrm/kit/controllers/myportal_attendances_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The staff member's data: gone at sign-out.
struct MyportalAttendancesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<MyportalAttendancesController>(Scope::Session);
    }
};

}  // namespace kemora
