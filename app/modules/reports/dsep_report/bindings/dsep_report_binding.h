#pragma once

#include "app/modules/reports/dsep_report/controllers/dsep_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The report's controller, kept while the shell shows its page.
struct DsepReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<DsepReportController>();
    }
};

}  // namespace kemora
