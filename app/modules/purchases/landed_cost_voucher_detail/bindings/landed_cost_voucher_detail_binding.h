#pragma once

#include "app/modules/purchases/landed_cost_voucher_detail/controllers/landed_cost_voucher_detail_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The detail's controller lives with its route: each opening loads its own voucher.
struct LandedCostVoucherDetailBinding {
    static void dependencies() { Registry::instance().lazyPut<LandedCostVoucherDetailController>(); }
};

}  // namespace kemora
