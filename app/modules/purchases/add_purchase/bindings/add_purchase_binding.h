// The purchase form's page: its controller, built at the page's first lookup.
#pragma once

#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddPurchaseBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        // A form left open elsewhere never lends its lines to a new one.
        if (r.isRegistered<AddPurchaseController>()) r.remove<AddPurchaseController>(true);
        r.lazyPut<AddPurchaseController>();
    }
};

}  // namespace kemora
