#pragma once

#include "app/modules/repairs/kit/controllers/repair_conditions_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The conditions master: the repair desk's session controller when it is registered.
struct RepairConditionsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RepairConditionsController>(Scope::Session);
    }
};

}  // namespace kemora
