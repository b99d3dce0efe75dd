/*
 * Carries the staff, department, shift and attendance requests of the HRM back office. A method
 * builds a path and, for a write that has one, a JSON body, awaits ApiReq and hands the answer to
 * a shared reader that yields a page, list, record or flag. Updates and deletes put the record's
 * id in the path and stop before sending when it is empty. A shift's body is put together by hand
 * here, because a plain JSON number would lose the point in 15.0.
 */
#include "app/data/api/services/hrm_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/json_text.h"
#include "app/platform/toasts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <cmath>

namespace kemora {

using services::announceSuccess;
using services::Condition;
using services::flagSuccess;
using services::jsonBody;
using services::modelFromData;
using services::pageFromData;
using services::rawData;

namespace {

// A number with a decimal point kept: 15 as 15.0 (the shortest text that reads back the same).
QByteArray decimalNumberText(double value) {
    // At most 15 significant digits: 7.5 gives "7.5", and 0.1 + 0.2 gives "0.3".
    QByteArray text = QByteArray::number(value, 'g', 15);
    // 15 gives "15" and becomes "15.0"; 1e20 gives "1e+20", already a floating form, and stays.
    // Infinity and NaN are left without the suffix.
    if (!text.contains('.') && !text.contains('e') && std::isfinite(value)) text += ".0";
    return text;
}

// JSON text of `value` in which every number of the floating fields keeps a decimal point, the
// object keys sorted as a JSON object writes them.
QByteArray shiftJsonText(const QJsonValue& value, bool floating) {
    // `floating` tells whether the nearest enclosing key is one of the floating fields. Only
    // numbers are touched: a string or null under such a key falls through to jsonValueText.
    if (value.isDouble() && floating) return decimalNumberText(value.toDouble());
    if (value.isArray()) {
        QByteArrayList items;
        // Items inherit the flag of the array's key, so {"rates": [1, 1.5]} comes out as
        // {"rates":[1.0,1.5]}.
        for (const QJsonValue& item : value.toArray()) items << shiftJsonText(item, floating);
        return '[' + items.join(',') + ']';
    }
    if (value.isObject()) {
        // Matched by name at every depth of the record. A new floating field has to be listed
        // here, or its whole values go out without a point.
        static const QStringList floatingKeys{QStringLiteral("lateMinutesAllowed"),
                                              QStringLiteral("breakMinutesAllowed"),
                                              QStringLiteral("minWorkingHours"),
                                              QStringLiteral("xValue"),
                                              QStringLiteral("yValue"),
                                              QStringLiteral("rates")};
        const QJsonObject object = value.toObject();
        QByteArrayList members;
        // Each member's flag comes from its own key, not from `floating`: an object inside "rates"
        // starts afresh, and its numbers get a point only under a listed key. A QJsonObject
        // iterates in key order, which keeps the members sorted.
        for (auto it = object.begin(); it != object.end(); ++it)
            members << jsonValueText(QJsonValue(it.key())) + ':' +
                           shiftJsonText(it.value(), floatingKeys.contains(it.key()));
        return '{' + members.join(',') + '}';
    }
    return jsonValueText(value);
}

// Starts with the flag off, as the record as a whole stands under no key.
QByteArray shiftBody(const HrmShiftModel& shift) {
    return shiftJsonText(QJsonValue(shift.toJson()), false);
}

// The department's id is not part of the body; an update carries it in the path.
QByteArray departmentBody(const HrmDepartmentSave& department) {
    return jsonBody(QJsonObject{{QStringLiteral("name"), department.name},
                                {QStringLiteral("description"), department.description},
                                {QStringLiteral("icon"), department.icon}});
}

}  // namespace

QCoro::Task<std::optional<RecordPage<HrmUserModel>>> HrmServices::getStaffs(QueryParams query) {
    co_return co_await services::recordPage<HrmUserModel>(ApiPath("hrm/user/get/all").query(query),
                                                          FailText::always("HRM Users Fetching Failed"));
}

QCoro::Task<std::optional<HrmUserModel>> HrmServices::getStaffData(QString staffId) {
    // An empty id is answered with nothing, without a request and so without the failure text
    // below.
    if (staffId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer = co_await ApiReq::get(ApiPath("hrm/user/get/single").segment(staffId));
    co_return modelFromData<HrmUserModel>(answer, FailText::always("HRM User Data Fetch Failed"));
}

QCoro::Task<bool> HrmServices::createUser(const HrmUserModel& staff) {
    const ApiAnswer answer = co_await ApiReq::post("hrm/user/create", jsonBody(staff));
    // A refusal that did arrive returns false without this text, which is kept for no answer at
    // all.
    co_return flagSuccess(answer, FailText::onNoAnswer("HRM User Create Failed"));
}

QCoro::Task<bool> HrmServices::updateUser(const HrmUserModel& staff, QString staffId) {
    if (staffId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("hrm/user/update").segment(staffId), jsonBody(staff));
    co_return flagSuccess(answer, FailText::onNoAnswer("HRM User Update Failed"));
}

QCoro::Task<std::optional<QList<HrmDepartmentModel>>> HrmServices::getDepartrments() {
    // The answer is moved into the background reader, so it is not const and must not be used
    // afterwards.
    ApiAnswer answer = co_await ApiReq::getRecords("hrm/department/get/all");
    co_return co_await services::listFromDataInBackground<HrmDepartmentModel>(
        std::move(answer), FailText::always("HRM Department Fetching Failed"));
}

QCoro::Task<bool> HrmServices::createDepartrment(const HrmDepartmentSave& department) {
    const ApiAnswer answer = co_await ApiReq::post("hrm/department/create", departmentBody(department));
    co_return flagSuccess(answer, FailText::onNoAnswer("HRM Department Creating Failed"));
}

QCoro::Task<bool> HrmServices::updateDepartrment(const HrmDepartmentSave& department, QString departmentId) {
    if (departmentId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("hrm/department/update").segment(departmentId), departmentBody(department));
    co_return flagSuccess(answer, FailText::onNoAnswer("HRM Department Update Failed"));
}

QCoro::Task<std::optional<QList<HrmShiftModel>>> HrmServices::getShifts() {
    ApiAnswer answer = co_await ApiReq::getRecords("hrm/shift/get/all");
    co_return co_await services::listFromDataInBackground<HrmShiftModel>(std::move(answer),
                                                                         FailText::always("HRM Shift Fetching Failed"));
}

QCoro::Task<bool> HrmServices::createShift(const HrmShiftModel& shift) {
    const ApiAnswer answer = co_await ApiReq::post("hrm/shift/create", shiftBody(shift));
    co_return flagSuccess(answer, FailText::onNoAnswer("HRM Shift Creating Failed"));
}

QCoro::Task<bool> HrmServices::upateShift(const HrmShiftModel& shift, QString shiftId) {
    if (shiftId.isEmpty()) co_return false;
    // The body has the same form as at creation, so an edited shift keeps its decimal points too.
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("hrm/shift/update").segment(shiftId), shiftBody(shift));
    co_return flagSuccess(answer, FailText::onNoAnswer("HRM Shift Update Failed"));
}

QCoro::Task<std::optional<RecordPage<HrmAttendanceModel>>> HrmServices::getAllAttendance(QueryParams query) {
    co_return co_await services::recordPage<HrmAttendanceModel>(ApiPath("hrm/attendance/get/all").query(query),
                                                                FailText::always("User Attendance Fetching Failed"));
}

QCoro::Task<bool> HrmServices::addMannualAttendence(const HrmAttendanceModel& day) {
    const ApiAnswer answer = co_await ApiReq::post("hrm/attendance/create/mannual", jsonBody(day));
    co_return flagSuccess(answer, FailText::onNoAnswer("User Attendance Adding Failed"));
}

QCoro::Task<bool> HrmServices::updateAttendence(const HrmAttendanceModel& day, QString attendanceId) {
    if (attendanceId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("hrm/attendance/update").segment(attendanceId), jsonBody(day));
    co_return flagSuccess(answer, FailText::onNoAnswer("User Attendance Update Failed"));
}

QCoro::Task<bool> HrmServices::deleteAttendence(QString attendanceId) {
    if (attendanceId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("hrm/attendance/delete").segment(attendanceId), QByteArray());
    // Unlike the creates and updates, this write also tells the user when it worked.
    co_return announceSuccess(answer, QStringLiteral("User Attendance Deleted Successfully"));
}

QCoro::Task<std::optional<QJsonValue>> HrmServices::getAttendanceQr(QString locationId) {
    const ApiAnswer answer =
        co_await ApiReq::get(ApiPath("hrm/attendance/create/qrcode").query("location", locationId));
    // The data is passed on as a raw JSON value; the caller has to check its type before reading
    // it as text.
    co_return rawData(answer, FailText::onNoAnswer("QR Fetching Failed"), Condition::successTrue);
}

QCoro::Task<std::optional<RecordPage<HrmAttendancePunchModel>>> HrmServices::getAllPunchings(QueryParams query) {
    // No failure text is given here, unlike for the staff and attendance pages.
    co_return co_await services::recordPage<HrmAttendancePunchModel>(ApiPath("hrm/punchings/get/all").query(query));
}

}  // namespace kemora
