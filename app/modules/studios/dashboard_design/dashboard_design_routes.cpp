// The dashboard layout editor's page and its two dialogs.
#include "app/modules/studios/dashboard_design/bindings/dashboard_design_binding.h"
#include "app/modules/studios/dashboard_design/views/dashboard_design_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::dashboard_design {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/dashboard-design"),
                   {.bind = &DashboardDesignBinding::dependencies, .page = [] { return new DashboardDesignView; }});
}

}  // namespace kemora::dashboard_design
