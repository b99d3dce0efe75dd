/*
 * Registers the expense form's controller for creation on first use; a repeated call leaves the
 * registered one in place.
 */
#pragma once

#include "app/modules/purchases/add_expense/controllers/add_expense_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddExpenseBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<AddExpenseController>()) r.lazyPut<AddExpenseController>();
    }
};

}  // namespace kemora
