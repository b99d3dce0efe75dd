#pragma once

#include "app/modules/reports/gstr3b_report/controllers/gstr3b_report_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The report's controller, made when the screen first asks for it.
struct Gstr3bReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<Gstr3bReportController>([] {
            auto* c = new Gstr3bReportController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            return c;
        });
    }
};

}  // namespace kemora
