// The HRM back office: staff, departments, shifts, attendance entries, punch logs and the QR
// code that staff scan to punch.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/pagination_model.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

// A department as its editor sends it: {"description", "icon", "name"} (the keys sorted, as a
// JSON object writes them).
struct HrmDepartmentSave {
    QString name;
    QString description;
    QString icon;
};

class HrmServices {
public:
    HrmServices() = delete;

    // Pages whose "docs" are staff members / attendance entries / punches.
    static QCoro::Task<std::optional<RecordPage<HrmUserModel>>> getStaffs(QueryParams query);
    static QCoro::Task<std::optional<HrmUserModel>> getStaffData(QString staffId);
    // The writes give the answer's "success" (false when absent); only no answer shows their text.
    static QCoro::Task<bool> createUser(const HrmUserModel& staff);
    static QCoro::Task<bool> updateUser(const HrmUserModel& staff, QString staffId);
    static QCoro::Task<std::optional<QList<HrmDepartmentModel>>> getDepartrments();
    static QCoro::Task<bool> createDepartrment(const HrmDepartmentSave& department);
    static QCoro::Task<bool> updateDepartrment(const HrmDepartmentSave& department, QString departmentId);
    static QCoro::Task<std::optional<QList<HrmShiftModel>>> getShifts();
    // A shift goes as its record's every key, the floating figures (minutes allowed, working hours,
    // late-fee values, overtime rates) written with a decimal point (15 as 15.0), as it is stored.
    static QCoro::Task<bool> createShift(const HrmShiftModel& shift);
    static QCoro::Task<bool> upateShift(const HrmShiftModel& shift, QString shiftId);
    static QCoro::Task<std::optional<RecordPage<HrmAttendanceModel>>> getAllAttendance(QueryParams query);
    static QCoro::Task<bool> addMannualAttendence(const HrmAttendanceModel& day);
    static QCoro::Task<bool> updateAttendence(const HrmAttendanceModel& day, QString attendanceId);
    // Tells "User Attendance Deleted Successfully" only when "success" is true.
    static QCoro::Task<bool> deleteAttendence(QString attendanceId);
    // The QR code text of the location; nothing unless "success" is true.
    static QCoro::Task<std::optional<QJsonValue>> getAttendanceQr(QString locationId);
    static QCoro::Task<std::optional<RecordPage<HrmAttendancePunchModel>>> getAllPunchings(QueryParams query);
};

}  // namespace kemora
