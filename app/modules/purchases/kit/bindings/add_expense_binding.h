#pragma once

#include "app/modules/purchases/kit/controllers/add_expense_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddExpenseBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<AddExpenseController>()) r.lazyPut<AddExpenseController>();
    }
};

}  // namespace kemora
