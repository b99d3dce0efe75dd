// The HRM area ("/hrm-landing"), the staff and attendance forms' side dialogs and the attendance QR desk that its
// controller opens.
#include "app/modules/hrm/hrm_landing/bindings/hrm_landing_binding.h"
#include "app/modules/hrm/hrm_landing/controllers/add_attendance_controller.h"
#include "app/modules/hrm/hrm_landing/controllers/add_staff_controller.h"
#include "app/modules/hrm/hrm_landing/views/hrm_landing_views.h"
#include "app/modules/hrm/hrm_landing/widgets/attendance_qr_desk.h"
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_punchings_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/top_bars.h"

namespace kemora::hrm_landing {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/hrm-landing"),
                   {.bind = &HrmLandingBinding::dependencies, .page = [] { return new HrmLandingView; }});
    AddStaffController::openDialog = [](AddStaffController* c) { showAddStaffDialog(c); };
    HrmHooks::installed.openStaffForm = [](const HrmUserModel* record) { openStaffForm(record); };
    HrmHooks::installed.openAttendanceForm = [](const HrmAttendanceModel* day) { openAttendanceForm(day); };
    HrmPunchingsController::staffChoices = [] {
        auto* landing = Registry::instance().findIfRegistered<HrmLandingController>();
        return landing ? landing->staffList.value() : QList<HrmUserModel>();
    };
    AddAttendanceController::openDialog = [](AddAttendanceController* c) { showAddAttendanceDialog(c); };
    AddAttendanceController::datePicker = [] { return pickDate(); };
    AddAttendanceController::timePicker = [] { return pickTime(); };
    HrmLandingController::openQrDesk = [](HrmLandingController* controller) { openAttendanceQrDesk(controller); };
    HrmLandingController::offerQrAction = [] {
        // The bars are built before any session: the action looks the controller up at each tap, so a
        // signed-out or switched session never reaches a removed one.
        TopBarHooks::instance().showAttendanceQr = [] {
            if (auto* c = Registry::instance().findIfRegistered<HrmLandingController>()) c->getQrCodeHandler();
        };
    };
}

}  // namespace kemora::hrm_landing
