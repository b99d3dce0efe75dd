#include "app/data/api/services/my_portal_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

using services::answerSuccess;
using services::modelFromData;
using services::pageFromData;
using services::responseText;

namespace {
MyPortalServices::PunchDialogs& punchDialogs() {
    static MyPortalServices::PunchDialogs dialogs;
    return dialogs;
}
}  // namespace

void MyPortalServices::setPunchDialogs(PunchDialogs dialogs) { punchDialogs() = std::move(dialogs); }

QCoro::Task<std::optional<MyPortalDashboardDataModel>> MyPortalServices::getDashboardData() {
    const ApiAnswer answer = co_await ApiReq::get("hrm/app/dashboard/report");
    co_return modelFromData<MyPortalDashboardDataModel>(answer, FailText::always("Portal Dashboard Fetching Failed"));
}

QCoro::Task<std::optional<PaginationModel>> MyPortalServices::getAllAttendance(QueryParams query) {
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("hrm/app/attendance/get/all").query(query));
    co_return pageFromData<PaginationModel>(answer);
}

QCoro::Task<bool> MyPortalServices::postPunchTransaction(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("hrm/attendance/verify/qrcode", json);
    // Copied: a dialog may install other callbacks while it is shown.
    const PunchDialogs dialogs = punchDialogs();
    if (!answer) {
        if (dialogs.error) dialogs.error(QString());
        co_return false;
    }
    const QString response = responseText(answer).trimmed();
    if (answerSuccess(answer)) {
        if (dialogs.success) dialogs.success(response);
        co_return true;
    }
    // A refused punch is never shown as done.
    if (dialogs.error) dialogs.error(response.isEmpty() ? ApiReq::somethingWrongText() : response);
    co_return false;
}

}  // namespace kemora
