#pragma once

#include "app/modules/vouchers/voucher_details/controllers/voucher_details_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// A voucher's details: the controller goes with the route.
struct VoucherDetailsBinding {
    static void dependencies() { Registry::instance().lazyPut<VoucherDetailsController>(); }
};

}  // namespace kemora
