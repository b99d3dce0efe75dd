#include "app/data/api/services/hrm_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/toasts.h"

namespace kemora {

using services::announceSuccess;
using services::Condition;
using services::flagSuccess;
using services::modelFromData;
using services::pageFromData;
using services::rawData;

QCoro::Task<std::optional<RecordPage<HrmUserModel>>> HrmServices::getStaffs(QueryParams query) {
    co_return co_await services::recordPage<HrmUserModel>(ApiPath("hrm/user/get/all").query(query),
                                                          FailText::always("HRM Users Fetching Failed"));
}

QCoro::Task<std::optional<HrmUserModel>> HrmServices::getStaffData(QString staffId) {
    if (staffId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("hrm/user/get/single").segment(staffId));
    co_return modelFromData<HrmUserModel>(answer, FailText::always("HRM User Data Fetch Failed"));
}

QCoro::Task<bool> HrmServices::createUser(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("hrm/user/create", json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("HRM User Create Failed"));
}

QCoro::Task<bool> HrmServices::updateUser(QString json, QString staffId) {
    if (staffId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("hrm/user/update").segment(staffId), json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("HRM User Update Failed"));
}

QCoro::Task<std::optional<QList<HrmDepartmentModel>>> HrmServices::getDepartrments() {
    ApiAnswer answer = co_await ApiReq::getRecords("hrm/department/get/all");
    co_return co_await services::listFromDataInBackground<HrmDepartmentModel>(
        std::move(answer), FailText::always("HRM Department Fetching Failed"));
}

QCoro::Task<bool> HrmServices::createDepartrment(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("hrm/department/create", json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("HRM Department Creating Failed"));
}

QCoro::Task<bool> HrmServices::updateDepartrment(QString json, QString departmentId) {
    if (departmentId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("hrm/department/update").segment(departmentId), json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("HRM Department Update Failed"));
}

QCoro::Task<std::optional<QList<HrmShiftModel>>> HrmServices::getShifts() {
    ApiAnswer answer = co_await ApiReq::getRecords("hrm/shift/get/all");
    co_return co_await services::listFromDataInBackground<HrmShiftModel>(std::move(answer),
                                                                         FailText::always("HRM Shift Fetching Failed"));
}

QCoro::Task<bool> HrmServices::createShift(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("hrm/shift/create", json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("HRM Shift Creating Failed"));
}

QCoro::Task<bool> HrmServices::upateShift(QString json, QString shiftId) {
    if (shiftId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("hrm/shift/update").segment(shiftId), json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("HRM Shift Update Failed"));
}

QCoro::Task<std::optional<RecordPage<HrmAttendanceModel>>> HrmServices::getAllAttendance(QueryParams query) {
    co_return co_await services::recordPage<HrmAttendanceModel>(ApiPath("hrm/attendance/get/all").query(query),
                                                                FailText::always("User Attendance Fetching Failed"));
}

QCoro::Task<bool> HrmServices::addMannualAttendence(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("hrm/attendance/create/mannual", json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("User Attendance Adding Failed"));
}

QCoro::Task<bool> HrmServices::updateAttendence(QString json, QString attendanceId) {
    if (attendanceId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("hrm/attendance/update").segment(attendanceId), json.toUtf8());
    co_return flagSuccess(answer, FailText::onNoAnswer("User Attendance Update Failed"));
}

QCoro::Task<bool> HrmServices::deleteAttendence(QString attendanceId) {
    if (attendanceId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("hrm/attendance/delete").segment(attendanceId), QByteArray());
    co_return announceSuccess(answer, QStringLiteral("User Attendance Deleted Successfully"));
}

QCoro::Task<std::optional<QJsonValue>> HrmServices::getAttendanceQr(QString locationId) {
    const ApiAnswer answer =
        co_await ApiReq::get(ApiPath("hrm/attendance/create/qrcode").query("location", locationId));
    co_return rawData(answer, FailText::onNoAnswer("QR Fetching Failed"), Condition::successTrue);
}

QCoro::Task<std::optional<RecordPage<HrmAttendancePunchModel>>> HrmServices::getAllPunchings(QueryParams query) {
    co_return co_await services::recordPage<HrmAttendancePunchModel>(ApiPath("hrm/punchings/get/all").query(query));
}

}  // namespace kemora
