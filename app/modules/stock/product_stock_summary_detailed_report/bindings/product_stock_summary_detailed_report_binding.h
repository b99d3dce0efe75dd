#pragma once

#include "app/modules/stock/product_stock_summary_detailed_report/controllers/product_stock_summary_detailed_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct ProductStockSummaryDetailedReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProductStockSummaryDetailedReportController>();
    }
};

}  // namespace kemora
