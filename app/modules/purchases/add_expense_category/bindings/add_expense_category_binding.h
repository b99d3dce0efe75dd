#pragma once

#include "app/modules/purchases/add_expense_category/controllers/add_expense_category_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The form's controller lives with its route.
struct AddExpenseCategoryBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddExpenseCategoryController>();
    }
};

}  // namespace kemora
