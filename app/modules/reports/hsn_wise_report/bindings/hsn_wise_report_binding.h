#pragma once

#include "app/modules/reports/hsn_wise_report/controllers/hsn_wise_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The HSN-wise report's controller, made when the screen first asks for it.
struct HsnWiseReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HsnWiseReportController>();
    }
};

}  // namespace kemora
