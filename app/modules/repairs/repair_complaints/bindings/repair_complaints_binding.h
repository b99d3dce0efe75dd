#pragma once

#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The complaints master: the repair desk's session controller when it is registered.
struct RepairComplaintsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RepairComplaintsController>(Scope::Session);
    }
};

}  // namespace kemora
