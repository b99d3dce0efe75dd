#pragma once

#include "app/modules/point_of_sale/cart/views/cart_view.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The sign-in normally holds the cart already; this registers one only when none is there.
struct CartBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<CartController>(&cart::newCartController, Scope::Session);
    }
};

}  // namespace kemora
