// The HRM area ("/hrm-landing") and the staff and attendance forms that its pages open.
#include "app/modules/hrm/hrm_landing/bindings/hrm_landing_binding.h"
#include "app/modules/hrm/hrm_landing/views/hrm_landing_views.h"
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::hrm_landing {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/hrm-landing"),
                   {.bind = &HrmLandingBinding::dependencies, .page = [] { return new HrmLandingView; }});
    HrmHooks::installed.openStaffForm = [](const HrmUserModel* record) { openStaffForm(record); };
    HrmHooks::installed.openAttendanceForm = [](const HrmAttendanceModel* day) { openAttendanceForm(day); };
}

}  // namespace kemora::hrm_landing
