#pragma once

#include "app/modules/repairs/kit/controllers/repair_check_list_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The check lists master: the repair desk's session controller when it is registered.
struct RepairCheckListBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RepairCheckListController>(Scope::Session);
    }
};

}  // namespace kemora
