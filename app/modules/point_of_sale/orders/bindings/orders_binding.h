#pragma once

#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The orders screen's controller, built when the screen first asks for it. It holds the business's
// orders, so sign-out and the business switch drop it.
struct OrdersBinding {
    static void dependencies() {
        Registry::instance().lazyPut<OrdersController>(&point_of_sale_kit::newOrdersController, Scope::Session);
    }
};

}  // namespace kemora
