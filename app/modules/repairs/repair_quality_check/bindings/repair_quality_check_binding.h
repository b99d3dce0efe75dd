#pragma once

#include "app/modules/repairs/repair_quality_check/controllers/repair_quality_check_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct RepairQualityCheckBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RepairQualityCheckController>();
    }
};

}  // namespace kemora
