#pragma once

#include "app/modules/purchases/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The detail's controller lives with its route: each opening loads its own document.
struct ExpensePurchaseDetailBinding {
    static void dependencies() { Registry::instance().lazyPut<ExpensePurchaseDetailController>(); }
};

}  // namespace kemora
