#pragma once

#include "app/modules/purchases/expense_purchase_returns/controllers/expense_purchase_returns_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route.
struct ExpensePurchaseReturnsBinding {
    static void dependencies() { Registry::instance().lazyPut<ExpensePurchaseReturnsController>(); }
};

}  // namespace kemora
