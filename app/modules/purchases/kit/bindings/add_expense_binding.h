/*
 * Hands the registry an expense form controller, to be built on demand, unless one is there.
 */
#pragma once

#include "app/modules/purchases/kit/controllers/add_expense_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddExpenseBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddExpenseController>();
    }
};

}  // namespace kemora
