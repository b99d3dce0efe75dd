#pragma once

#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route.
struct PurchasesBinding {
    static void dependencies() {
        Registry::instance().lazyPut<PurchasesController>(&purchases_kit::newPurchaseList<PurchasesController>);
    }
};

}  // namespace kemora
