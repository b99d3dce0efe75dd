#pragma once

#include "app/modules/statements/kit/controllers/cost_categories_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route.
struct CostCategoriesBinding {
    static void dependencies() { Registry::instance().lazyPut<CostCategoriesController>(); }
};

}  // namespace kemora
