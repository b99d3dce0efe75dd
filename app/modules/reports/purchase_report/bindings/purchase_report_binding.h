#pragma once

#include "app/modules/reports/purchase_report/controllers/purchase_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The purchase report's controller, made at its first use; a registered one stays.
struct PurchaseReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<PurchaseReportController>();
    }
};

}  // namespace kemora
