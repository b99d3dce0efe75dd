#pragma once

#include "app/modules/reports/dsr/controllers/dsr_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The daily sales report's controller, made at its first use; a registered one stays.
struct DsrBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<DsrController>();
    }
};

}  // namespace kemora
