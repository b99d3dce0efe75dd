#pragma once

#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/modules/purchases/purchase_returns/controllers/purchase_returns_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route.
struct PurchaseReturnsBinding {
    static void dependencies() {
        Registry::instance().lazyPut<PurchaseReturnsController>(
            &purchases_kit::newPurchaseList<PurchaseReturnsController>);
    }
};

}  // namespace kemora
