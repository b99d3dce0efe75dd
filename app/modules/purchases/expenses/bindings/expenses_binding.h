#pragma once

#include "app/modules/purchases/expenses/controllers/expenses_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller, kept while the page is shown.
struct ExpensesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ExpensesController>();
    }
};

}  // namespace kemora
