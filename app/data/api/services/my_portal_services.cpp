/*
 * Fetches the portal dashboard and attendance pages and sends punches. The two reads return an
 * optional, but a punch returns an outcome with a kind and a message, because the caller must tell
 * a lost request from a refusal to show the right dialog.
 */
#include "app/data/api/services/my_portal_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using services::answerSuccess;
using services::modelFromData;
using services::pageFromData;
using services::responseText;

QCoro::Task<std::optional<MyPortalDashboardDataModel>> MyPortalServices::getDashboardData() {
    const ApiAnswer answer = co_await ApiReq::get("hrm/app/dashboard/report");
    co_return modelFromData<MyPortalDashboardDataModel>(answer, FailText::always("Portal Dashboard Fetching Failed"));
}

QCoro::Task<std::optional<RecordPage<HrmAttendanceModel>>> MyPortalServices::getAllAttendance(QueryParams query) {
    co_return co_await services::recordPage<HrmAttendanceModel>(ApiPath("hrm/app/attendance/get/all").query(query));
}

QCoro::Task<MyPortalServices::PunchOutcome> MyPortalServices::postPunchTransaction(const Punch& punch) {
    using Kind = PunchOutcome::Kind;
    const QJsonObject body{{QStringLiteral("action"), punch.action},
                           {QStringLiteral("qrCode"), punch.qrCode},
                           {QStringLiteral("image"), punch.image}};
    const ApiAnswer answer = co_await ApiReq::post("hrm/attendance/verify/qrcode", services::jsonBody(body));
    // Tested before the answer is read, so a request without an answer stays apart from a refusal.
    // Its message is empty, since the user has already been told.
    if (!answer) co_return PunchOutcome{Kind::noAnswer, QString()};
    // Trimming comes before the empty test below, so a response of blanks counts as no text. A
    // refused punch answering "  " gives "Something is wrong", while a confirmed one keeps an
    // empty message.
    const QString response = responseText(answer).trimmed();
    if (answerSuccess(answer)) co_return PunchOutcome{Kind::done, response};
    co_return PunchOutcome{Kind::refused, response.isEmpty() ? ApiReq::somethingWrongText() : response};
}

}  // namespace kemora
