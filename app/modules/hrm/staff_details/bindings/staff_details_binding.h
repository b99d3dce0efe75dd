#pragma once

#include "app/modules/hrm/staff_details/controllers/staff_details_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Made with the page and gone with it: every opening loads anew.
struct StaffDetailsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<StaffDetailsController>();
    }
};

}  // namespace kemora
