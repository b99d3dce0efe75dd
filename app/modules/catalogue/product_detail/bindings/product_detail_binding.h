#pragma once

#include "app/modules/catalogue/kit/controllers/product_detail_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The detail's controller lives with its route: each opening loads its own product.
struct ProductDetailBinding {
    static void dependencies() { Registry::instance().lazyPut<ProductDetailController>(); }
};

}  // namespace kemora
