#pragma once

#include "app/modules/reports/kit/controllers/sales_profit_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The report's controller, made at its first lookup and kept while the route is open.
struct SalesProfitReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<SalesProfitReportController>();
    }
};

}  // namespace kemora
