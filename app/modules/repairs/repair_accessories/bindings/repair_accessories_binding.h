#pragma once

#include "app/modules/repairs/repair_accessories/controllers/repair_accessories_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The accessories master's controller, kept while its page is open.
struct RepairAccessoriesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RepairAccessoriesController>();
    }
};

}  // namespace kemora
