/*
 * Registers a factory that builds the report's controller with its PDF export already attached.
 * Since an existing registration is kept, both the route and the view can call it without
 * replacing the controller in use.
 */
#pragma once

#include "app/modules/reports/gstr1_report/controllers/gstr1_report_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// GSTR-1's controller, made when the screen first asks for it.
struct Gstr1ReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<Gstr1ReportController>([] {
            auto* c = new Gstr1ReportController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            return c;
        });
    }
};

}  // namespace kemora
