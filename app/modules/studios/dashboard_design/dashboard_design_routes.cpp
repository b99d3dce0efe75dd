// The dashboard layout editor's page and its two dialogs.
#include "app/modules/studios/dashboard_design/bindings/dashboard_design_binding.h"
#include "app/modules/studios/dashboard_design/views/dashboard_design_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::dashboard_design {

void registerRoutes(ScreenRoutes& routes) {
    DashboardDesignController::openAddLayout = [](DashboardDesignController* c) { showAddLayoutDialog(c); };
    DashboardDesignController::openLibrary = [](DashboardDesignController* c, DashboardCellPath cell) {
        showWidgetLibrary(c, std::move(cell));
    };
    routes.addPage(QStringLiteral("/dashboard-design"),
                   {.bind = &DashboardDesignBinding::dependencies, .page = [] { return new DashboardDesignView; }});
}

}  // namespace kemora::dashboard_design
