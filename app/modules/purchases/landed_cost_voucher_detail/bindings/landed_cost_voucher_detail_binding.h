#pragma once

#include "app/modules/purchases/landed_cost_voucher_detail/controllers/landed_cost_voucher_detail_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct LandedCostVoucherDetailBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<LandedCostVoucherDetailController>()) r.lazyPut<LandedCostVoucherDetailController>();
    }
};

}  // namespace kemora
