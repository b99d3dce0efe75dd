#pragma once

#include "app/modules/purchases/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route.
struct LandedCostVouchersBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<LandedCostVouchersController>();
    }
};

}  // namespace kemora
