/*
 * Registers a factory for the expenses controller and connects its three hooks to the functions
 * that open the side dialogs and the filter panel.
 */
#pragma once

#include "app/modules/purchases/expenses/controllers/expenses_controller.h"
#include "app/modules/purchases/expenses/views/expenses_view.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller, kept while the page is shown.
struct ExpensesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ExpensesController>([] {
            auto* c = new ExpensesController;
            // The hooks are set before the controller is returned, because its handlers assert
            // that they are there.
            c->openExpenseForm = [] { expenses::openExpenseDialog(); };
            c->openCategoryForm = [] { expenses::openCategoryDialog(); };
            c->openFilterPanel = [](ExpensesController* list) { expenses::openExpensesFilter(list); };
            return c;
        });
    }
};

}  // namespace kemora
