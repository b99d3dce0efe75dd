#pragma once

#include "app/modules/reports/kit/controllers/gstr2_report_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The report's controller, made when the screen first asks for it.
struct Gstr2ReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<Gstr2ReportController>()) r.lazyPut<Gstr2ReportController>();
    }
};

}  // namespace kemora
