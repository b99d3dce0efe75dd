#pragma once

#include "app/modules/reports/product_report/controllers/product_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct ProductReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProductReportController>();
    }
};

}  // namespace kemora
