#pragma once

#include "app/modules/reports/sales_profit_report_old/controllers/sales_profit_report_old_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The first report's controller, made at its first lookup and kept while the route is open.
struct SalesProfitReportOldBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<SalesProfitReportOldController>();
    }
};

}  // namespace kemora
