// The repair report over the window; its controller lives with the route.
#include "app/modules/repairs/repair_reports/bindings/repair_reports_binding.h"
#include "app/modules/repairs/repair_reports/views/repair_reports_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_reports {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repair-reports"),
                   {.bind = &RepairReportsBinding::dependencies, .page = [] { return new RepairReportsView; }});
}

}  // namespace kemora::repair_reports
