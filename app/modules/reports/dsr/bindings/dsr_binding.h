#pragma once

#include "app/modules/reports/dsr/controllers/dsr_controller.h"
#include "app/modules/reports/dsr/views/dsr_view.h"
#include "app/modules/reports/dsr/views/print_dsr_a4_template.h"
#include "app/platform/registry.h"

namespace kemora {

// The daily sales report's controller, made at its first use; a registered one stays.
struct DsrBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<DsrController>([] {
            auto* c = new DsrController;
            c->openFilterPanel = [](DsrController* self) { dsr::openDsrFilter(self); };
            c->openPrintOptions = [](DsrController* self) { dsr::openDsrPrintOptions(self); };
            return c;
        });
    }
};

}  // namespace kemora
