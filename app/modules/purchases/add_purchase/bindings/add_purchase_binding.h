// The purchase form's page: its controller, built with its hooks at the page's first lookup.
#pragma once

#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/add_purchase/views/add_purchase_view.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddPurchaseBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        // A form left open elsewhere never lends its lines to a new one.
        if (r.isRegistered<AddPurchaseController>()) r.remove<AddPurchaseController>(true);
        r.lazyPut<AddPurchaseController>(&add_purchase::newAddPurchaseController);
    }
};

}  // namespace kemora
