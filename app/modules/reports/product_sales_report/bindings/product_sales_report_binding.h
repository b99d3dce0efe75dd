#pragma once

#include "app/modules/reports/kit/controllers/product_sales_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The report's controller, kept while the shell shows its page.
struct ProductSalesReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProductSalesReportController>();
    }
};

}  // namespace kemora
