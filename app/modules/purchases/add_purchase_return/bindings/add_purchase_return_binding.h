// The purchase-return form's page: its controller, built with its hooks at the page's first lookup.
#pragma once

#include "app/modules/purchases/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/purchases/add_purchase_return/views/add_purchase_return_view.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddPurchaseReturnBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        // A form left open elsewhere never lends its lines to a new one.
        if (r.isRegistered<AddPurchaseReturnController>()) r.remove<AddPurchaseReturnController>(true);
        r.lazyPut<AddPurchaseReturnController>(&add_purchase_return::newAddPurchaseReturnController);
    }
};

}  // namespace kemora
