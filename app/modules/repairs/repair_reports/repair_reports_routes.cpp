// The repair report over the window; its controller lives with the route.
#include "app/modules/repairs/repair_reports/bindings/repair_reports_binding.h"
#include "app/modules/repairs/repair_reports/views/repair_reports_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora::repair_reports {

void registerRoutes(ScreenRoutes& routes) {
    RepairReportsController::openFilterMenu = [](RepairReportsController* c) { openRepairReportsFilter(c); };
    RepairReportsController::exportPdf = [](QString title, GridSnapshot grid) {
        return plutoToPdf(std::move(title), std::move(grid));
    };
    routes.addPage(QStringLiteral("/repair-reports"),
                   {.bind = &RepairReportsBinding::dependencies, .page = [] { return new RepairReportsView; }});
}

}  // namespace kemora::repair_reports
