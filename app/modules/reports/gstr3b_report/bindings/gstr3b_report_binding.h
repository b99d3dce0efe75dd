#pragma once

#include "app/modules/reports/gstr3b_report/controllers/gstr3b_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The report's controller, made when the screen first asks for it.
struct Gstr3bReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<Gstr3bReportController>();
    }
};

}  // namespace kemora
