/*
 * Registers ExpenseController lazily, and only if it is missing, so repeated calls keep the
 * existing registration.
 */
#pragma once

#include "app/modules/expense/controllers/expense_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct ExpenseBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<ExpenseController>()) r.lazyPut<ExpenseController>();
    }
};

}  // namespace kemora
