/*
 * Hands the registry newPurchaseList as the factory for the expense purchase list's controller;
 * the route names it as its bind step before showing the page.
 */
#pragma once

#include "app/modules/purchases/expense_purchases/controllers/expense_purchases_controller.h"
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route.
struct ExpensePurchasesBinding {
    static void dependencies() {
        Registry::instance().lazyPut<ExpensePurchasesController>(
            &purchases_kit::newPurchaseList<ExpensePurchasesController>);
    }
};

}  // namespace kemora
