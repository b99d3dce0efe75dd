#pragma once

#include "app/modules/point_of_sale/kit/controllers/day_register_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list of register days; its controller lives with its route.
struct DayRegisterBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<DayRegisterController>();
    }
};

}  // namespace kemora
