#pragma once

#include "app/modules/purchases/add_expense_category/controllers/add_expense_category_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// The form's controller lives with its route.
struct AddExpenseCategoryBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddExpenseCategoryController>([] {
            auto* c = new AddExpenseCategoryController;
            // Its page or the side dialog it stands in.
            c->close = [] {
                if (Navigator* nav = Navigator::instance()) nav->back();
            };
            return c;
        });
    }
};

}  // namespace kemora
