// The landed cost voucher form's page: its controller, built with its closing at the page's first lookup.
#pragma once

#include "app/modules/purchases/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/purchases/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddLandedCostVoucherBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        // A form left open elsewhere never lends its lines to a new one.
        if (r.isRegistered<AddLandedCostVoucherController>()) r.remove<AddLandedCostVoucherController>(true);
        r.lazyPut<AddLandedCostVoucherController>(&add_landed_cost_voucher::newAddLandedCostVoucherController);
    }
};

}  // namespace kemora
