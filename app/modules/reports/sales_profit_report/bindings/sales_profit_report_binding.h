#pragma once

#include "app/modules/reports/kit/controllers/sales_profit_report_controller.h"
#include "app/modules/reports/sales_profit_report/views/sales_profit_report_view.h"
#include "app/platform/registry.h"

namespace kemora {

// The report's controller, made at its first lookup and kept while the route is open.
struct SalesProfitReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<SalesProfitReportController>([] {
            auto* c = new SalesProfitReportController;
            c->openFilterMenu = [](SalesProfitReportController* self) {
                sales_profit_report::openFilterMenuHandler(self);
            };
            return c;
        });
    }
};

}  // namespace kemora
