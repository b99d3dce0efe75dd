#pragma once

#include "app/modules/stock/stock_summary/controllers/stock_summary_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct StockSummaryBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<StockSummaryController>();
    }
};

}  // namespace kemora
