#pragma once

#include "app/modules/catalogue/edit_product/controllers/edit_product_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct EditProductBinding {
    static void dependencies() { Registry::instance().lazyPut<EditProductController>(); }
};

}  // namespace kemora
