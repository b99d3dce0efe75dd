/*
 * Registers the factory that builds the form's controller; the route's page function looks that
 * controller up in the registry, so this has to run first.
 */
#pragma once

#include "app/modules/manufacturing/add_production_voucher/views/add_production_voucher_view.h"
#include "app/modules/manufacturing/kit/controllers/add_production_voucher_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddProductionVoucherBinding {
    static void dependencies() {
        Registry::instance().lazyPut<AddProductionVoucherController>(
            &add_production_voucher::newAddProductionVoucherController);
    }
};

}  // namespace kemora
