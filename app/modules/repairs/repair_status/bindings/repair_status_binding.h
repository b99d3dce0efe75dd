#pragma once

#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The statuses page: the repair desk's session controller when it is registered (no new load).
struct RepairStatusBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RepairStatusController>(Scope::Session);
    }
};

}  // namespace kemora
