#pragma once

#include "app/modules/statements/add_cost_category/controllers/add_cost_category_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening of the form starts from a fresh controller.
struct AddCostCategoryBinding {
    static void dependencies() { Registry::instance().lazyPut<AddCostCategoryController>(); }
};

}  // namespace kemora
