#pragma once

#include "app/modules/reports/sales_tax_report/controllers/sales_tax_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The sales ledger's controller, made when the screen first asks for it.
struct SalesTaxReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<SalesTaxReportController>();
    }
};

}  // namespace kemora
