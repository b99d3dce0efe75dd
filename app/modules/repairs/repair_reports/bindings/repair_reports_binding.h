#pragma once

#include "app/modules/repairs/repair_reports/controllers/repair_reports_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The report's controller, made at its first lookup and kept while the route is open.
struct RepairReportsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RepairReportsController>();
    }
};

}  // namespace kemora
