// The staff portal's dashboard: the signed-in staff member, today's record from the server (which
// drives the badge, the times and the punch buttons) and the punch itself: scan the location's QR
// code, take a front-camera photo, upload it, post the punch.
#pragma once

#include "app/data/api/services/my_portal_services.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

namespace kemora {

class HrmMyportalDashboardController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};  // while the record loads and while the photo and the punch are sent
    Rx<HrmUserModel> hrmUser;   // copied from the session
    Rx<MyPortalDashboardDataModel> dashboardData;

    void onInit() override;
    // Copies the session's staff member again and reloads the record (not awaited).
    void getData();
    QCoro::Task<> getDashboardData();

    // "Punch In", "Punch Out" or "Break": the whole flow; an action the record disables does nothing.
    QCoro::Task<> punchHandler(QString action);
    // The scanned text; nothing when the scanner was left without a code.
    QCoro::Task<std::optional<QString>> scanQrCode();
    // The local path of the photo just taken; nothing when none was taken (the toast has been shown).
    QCoro::Task<std::optional<QString>> captureImage();

    static bool isDisabled(const MyPortalDashboardDataModel& record, const QString& action);

    // Posts the punch `json` ({"action", "qrCode", "image"}) and shows its result: the success
    // dialog with the answer's "response" when the server confirmed it, else the error dialog
    // (with the server's reason when it gave one). True when the punch was made.
    QCoro::Task<bool> postPunch(MyPortalServices::Punch punch);

    // The result dialogs (the answer's message), set by the dashboard's page so that the controller
    // includes no view.
    std::function<void(const QString& message)> showPunchSuccess;
    std::function<void(const QString& message)> showPunchError;
    // The camera scanner page; set by the dashboard's page (tests put in a scripted source).
    std::function<QCoro::Task<QString>()> scanCode;
};

}  // namespace kemora
