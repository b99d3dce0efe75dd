#pragma once

#include "app/modules/reports/product_purchase_report/controllers/product_purchase_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The report's controller, kept while the shell shows its page.
struct ProductPurchaseReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProductPurchaseReportController>();
    }
};

}  // namespace kemora
