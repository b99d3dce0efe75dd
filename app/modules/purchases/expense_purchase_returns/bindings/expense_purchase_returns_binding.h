/*
 * Hands the registry newPurchaseList as the factory for the return list's controller; the route
 * names it as its bind step, and the view finds the controller there.
 */
#pragma once

#include "app/modules/purchases/expense_purchase_returns/controllers/expense_purchase_returns_controller.h"
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route.
struct ExpensePurchaseReturnsBinding {
    static void dependencies() {
        Registry::instance().lazyPut<ExpensePurchaseReturnsController>(
            &purchases_kit::newPurchaseList<ExpensePurchaseReturnsController>);
    }
};

}  // namespace kemora
