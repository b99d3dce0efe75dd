#pragma once

#include "app/modules/purchases/expense_purchases/controllers/expense_purchases_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route.
struct ExpensePurchasesBinding {
    static void dependencies() { Registry::instance().lazyPut<ExpensePurchasesController>(); }
};

}  // namespace kemora
