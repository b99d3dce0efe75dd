// The portal's dashboard page (also by name, though nothing in the portal opens it), the punch
// result dialogs and the camera scanner that its controller opens.
#include "app/modules/hrm_myportal_dashboard/bindings/hrm_myportal_dashboard_binding.h"
#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm_myportal_dashboard/views/hrm_myportal_dashboard_view.h"
#include "app/modules/hrm_myportal_dashboard/views/punch_response_widgets.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/picker_helpers.h"

namespace kemora::hrm_myportal_dashboard {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/hrm-myportal-dashboard"),
                   {.bind = &HrmMyportalDashboardBinding::dependencies, .page = [] { return new HrmMyportalDashboardView; }});
    HrmMyportalDashboardController::showPunchSuccess = [](const QString& message) { successCheckInDialog(message); };
    HrmMyportalDashboardController::showPunchError = [](const QString& message) { errorCheckInDialog(message); };
    HrmMyportalDashboardController::scanCode = [] { return scanBarcodeHelper(); };
}

}  // namespace kemora::hrm_myportal_dashboard
