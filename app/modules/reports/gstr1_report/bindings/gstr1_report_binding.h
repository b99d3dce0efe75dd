#pragma once

#include "app/modules/reports/gstr1_report/controllers/gstr1_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// GSTR-1's controller, made when the screen first asks for it.
struct Gstr1ReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<Gstr1ReportController>();
    }
};

}  // namespace kemora
