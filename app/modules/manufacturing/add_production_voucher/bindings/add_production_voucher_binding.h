#pragma once

#include "app/modules/manufacturing/kit/controllers/add_production_voucher_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddProductionVoucherBinding {
    static void dependencies() { Registry::instance().lazyPut<AddProductionVoucherController>(); }
};

}  // namespace kemora
