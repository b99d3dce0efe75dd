#pragma once

#include "app/modules/stock/stock_adjustments/controllers/stock_adjustments_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route.
struct StockAdjustmentsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<StockAdjustmentsController>();
    }
};

}  // namespace kemora
