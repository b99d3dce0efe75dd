// The attendance list, a route of its own and the HRM area's "Attendance" page.
#include "app/modules/hrm/hrm_attendance/bindings/hrm_attendance_binding.h"
#include "app/modules/hrm/hrm_attendance/views/hrm_attendance_view.h"
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::hrm_attendance {

void registerRoutes(ScreenRoutes& routes) {
    // Lets other HRM code open the list through a hook, without including this module's headers.
    HrmHooks::installed.attendancePage = [] { return hrm_attendance::attendancePage(false); };
    // Reloads the list with its current page and filters. When no list controller is registered
    // there is nothing to refresh, and the hook does nothing.
    HrmHooks::installed.attendanceSaved = [] {
        if (auto* list = Registry::instance().findIfRegistered<HrmAttendanceController>())
            fire(list->getAttendanceData());
    };
    routes.addPage(QStringLiteral("/hrm-attendance"),
                   {.bind = &HrmAttendanceBinding::dependencies, .page = [] { return new HrmAttendanceView; }});
}

}  // namespace kemora::hrm_attendance
