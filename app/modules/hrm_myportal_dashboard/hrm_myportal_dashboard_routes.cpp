// No page of its own yet; the punch result dialogs that its controller opens.
#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm_myportal_dashboard/views/punch_response_widgets.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::hrm_myportal_dashboard {

void registerRoutes(ScreenRoutes& routes) {
    Q_UNUSED(routes);
    HrmMyportalDashboardController::showPunchSuccess = [](const QString& message) { successCheckInDialog(message); };
    HrmMyportalDashboardController::showPunchError = [](const QString& message) { errorCheckInDialog(message); };
}

}  // namespace kemora::hrm_myportal_dashboard
