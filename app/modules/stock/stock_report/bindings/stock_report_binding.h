#pragma once

#include "app/modules/stock/stock_report/controllers/stock_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The report's controller lives with its route; the shell's page registers it itself.
struct StockReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<StockReportController>();
    }
};

}  // namespace kemora
