#pragma once

#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The floor puts the order list in place first, whose pages colour the tables, then the tables
// themselves; both are the session's.
struct TablesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<TablesController>(Scope::Session);
        r.lazyPutIfMissing<OrdersController>(Scope::Session);
    }
};

}  // namespace kemora
