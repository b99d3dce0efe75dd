#pragma once

#include "app/modules/catalogue/add_product/controllers/add_product_controller.h"
#include "app/modules/catalogue/add_product/views/add_product_view.h"
#include "app/platform/registry.h"

namespace kemora {

// The form's controller lives with its route: each opening starts from its own arguments.
struct AddProductBinding {
    static void dependencies() {
        Registry::instance().lazyPut<AddProductController>(&add_product::newAddProductController);
    }
};

}  // namespace kemora
