#pragma once

#include "app/modules/reports/hsn_wise_report/controllers/hsn_wise_report_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The HSN-wise report's controller, made when the screen first asks for it.
struct HsnWiseReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HsnWiseReportController>([] {
            auto* c = new HsnWiseReportController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            return c;
        });
    }
};

}  // namespace kemora
