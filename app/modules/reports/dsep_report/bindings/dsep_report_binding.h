#pragma once

#include "app/modules/reports/dsep_report/controllers/dsep_report_controller.h"
#include "app/modules/reports/dsep_report/views/dsep_report_view.h"
#include "app/platform/registry.h"

namespace kemora {

// The report's controller, kept while the shell shows its page.
struct DsepReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<DsepReportController>([] {
            auto* c = new DsepReportController;
            c->openFilterPanel = [](DsepReportController* self) { dsep_report::openDsepFilter(self); };
            return c;
        });
    }
};

}  // namespace kemora
