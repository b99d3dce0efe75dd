#pragma once

#include "app/modules/repairs/repair_reports/controllers/repair_reports_controller.h"
#include "app/modules/repairs/repair_reports/views/repair_reports_view.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The report's controller, made at its first lookup and kept while the route is open, with its filter
// panel and the grid's PDF export.
struct RepairReportsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RepairReportsController>([] {
            auto* c = new RepairReportsController;
            c->openFilterMenu = [](RepairReportsController* report) {
                repair_reports::openRepairReportsFilter(report);
            };
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            return c;
        });
    }
};

}  // namespace kemora
