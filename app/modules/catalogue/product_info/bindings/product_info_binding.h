#pragma once

#include "app/modules/catalogue/product_info/controllers/product_info_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// One panel per visit: the controller dies with the route.
struct ProductInfoBinding {
    static void dependencies() { Registry::instance().lazyPut<ProductInfoController>(); }
};

}  // namespace kemora
