#pragma once

#include "app/modules/catalogue/add_category/controllers/add_category_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The form's controller lives with its route: each opening starts from its own arguments.
struct AddCategoryBinding {
    static void dependencies() { Registry::instance().lazyPut<AddCategoryController>(); }
};

}  // namespace kemora
