#pragma once

#include "app/modules/sales/all_sales/controllers/all_sales_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The grid's controller lives with its route.
struct AllSalesBinding {
    static void dependencies() { Registry::instance().lazyPut<AllSalesController>(); }
};

}  // namespace kemora
