/*
 * Registers ExpenseController unless one is present, so both the route and AddExpenseView may run
 * it.
 */
#pragma once

#include "app/modules/purchases/expense/controllers/expense_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct ExpenseBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ExpenseController>();
    }
};

}  // namespace kemora
