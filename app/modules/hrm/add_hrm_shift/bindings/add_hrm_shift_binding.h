#pragma once

#include "app/modules/hrm/add_hrm_shift/controllers/add_hrm_shift_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Made with the editor and gone with it: every opening starts afresh.
struct AddHrmShiftBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddHrmShiftController>();
    }
};

}  // namespace kemora
