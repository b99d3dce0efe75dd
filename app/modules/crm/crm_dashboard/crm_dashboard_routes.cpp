// The CRM dashboard's own page ("/crm-dashboard"); the CRM home shows the same view as its first section.
#include "app/modules/crm/crm_dashboard/bindings/crm_dashboard_binding.h"
#include "app/modules/crm/crm_dashboard/views/crm_dashboard_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::crm_dashboard {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/crm-dashboard"),
                   {.bind = &CrmDashboardBinding::dependencies, .page = [] { return new CrmDashboardView; }});
}

}  // namespace kemora::crm_dashboard
