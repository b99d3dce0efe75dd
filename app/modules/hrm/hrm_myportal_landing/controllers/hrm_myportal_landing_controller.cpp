#include "app/modules/hrm/hrm_myportal_landing/controllers/hrm_myportal_landing_controller.h"

#include "app/modules/hrm/kit/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm/kit/controllers/myportal_attendances_controller.h"
#include "app/modules/hrm/kit/controllers/myportal_detail_controller.h"
#include "app/modules/hrm/kit/controllers/myportal_settings_controller.h"
#include "app/platform/registry.h"

namespace kemora {

void HrmMyportalLandingController::onInit() {
    // Built at once, so each starts loading now; a type already there (its route opened first) stays.
    Registry& r = Registry::instance();
    // The dashboard as the binding registered it (with its punch dialogs), else a plain one.
    if (r.isRegistered<HrmMyportalDashboardController>())
        r.find<HrmMyportalDashboardController>();
    else
        r.put<HrmMyportalDashboardController>(Scope::Session);
    r.put<MyportalDetailController>(Scope::Session);
    r.put<MyportalAttendancesController>(Scope::Session);
    r.put<MyportalSettingsController>(Scope::Session);
}

}  // namespace kemora
