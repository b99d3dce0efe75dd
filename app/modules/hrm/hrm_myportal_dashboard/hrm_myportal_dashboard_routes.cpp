// The portal's dashboard page (also by name, though nothing in the portal opens it); the page hands
// its controller the punch result dialogs and the camera scanner.
#include "app/modules/hrm/hrm_myportal_dashboard/bindings/hrm_myportal_dashboard_binding.h"
#include "app/modules/hrm/hrm_myportal_dashboard/views/hrm_myportal_dashboard_view.h"
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

namespace kemora::hrm_myportal_dashboard {

void registerRoutes(ScreenRoutes& routes) {
    HrmHooks::installed.portalDashboardPage = [](QWidget* parent) { return new HrmMyportalDashboardView(parent); };
    routes.addPage(QStringLiteral("/hrm-myportal-dashboard"),
                   {.bind = &HrmMyportalDashboardBinding::dependencies, .page = [] {
                        // Opened by name, above the shell: a bar with the way back around the portal's page.
                        PageScaffold page = makePageScaffold(QStringLiteral("Dashboard"));
                        page.body->setContentsMargins(0, 0, 0, 0);
                        page.body->addWidget(new HrmMyportalDashboardView(page.page), 1);
                        return page.page;
                    }});
}

}  // namespace kemora::hrm_myportal_dashboard
