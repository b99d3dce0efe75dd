#pragma once

#include "app/modules/purchases/expense/controllers/expense_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct ExpenseBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<ExpenseController>()) r.lazyPut<ExpenseController>();
    }
};

}  // namespace kemora
