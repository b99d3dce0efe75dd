// Attendance days and punches of staff, and the self-service portal's dashboard.
#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/record.h"
#include "app/data/models/record_date_time.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::hrm_attendance_model {

// One punch: a staff member clocking in or out.
struct HrmAttendancePunchModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> mode;
    std::optional<QString> location;
    std::optional<QString> user;         // the staff member's id
    std::optional<QString> type;         // "In" or "Out"
    std::optional<RecordDateTime> date;  // required
    Box<HrmUserModel> userData;
    std::optional<QString> image;  // the photo's upload path

    KEMORA_RECORD(HrmAttendancePunchModel);
};

// The part of a day's pay charged to one project.
struct ProjectLine {
    Box<ProjectModel> project;
    std::optional<double> amount;
    std::optional<QString> note;

    KEMORA_RECORD(ProjectLine);
};

struct WorkForceLine {
    std::optional<QString> title;
    std::optional<qint64> noOfEmployees;
    std::optional<double> averageSalary;
    std::optional<double> totalAmount;
    std::optional<QString> note;

    KEMORA_RECORD(WorkForceLine);
};

struct HrmAttendanceModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> addedBy;
    Box<HrmUserModel> user;
    QList<HrmAttendancePunchModel> punchLines;
    QList<ProjectLine> projectLines;
    QList<WorkForceLine> workForceLines;
    std::optional<RecordDateTime> date;
    std::optional<bool> isCompleted;
    std::optional<double> totalSalary;
    std::optional<double> baseSalary;
    std::optional<double> lateMinutes;
    std::optional<double> overTimeMinutes;
    std::optional<double> noOfShifts;
    Box<HrmShiftModel> shift;
    std::optional<double> deductionAmount;
    std::optional<double> bonusAmount;
    std::optional<bool> isAbsent;  // false when absent
    std::optional<double> totalWorkMinutes;
    std::optional<RecordDateTime> punchInTime;
    std::optional<RecordDateTime> punchOutTime;
    std::optional<QString> salaryType;
    std::optional<double> breakMinutesAllowed;
    std::optional<double> breakMinutesTaken;
    std::optional<double> earlyOutMinutes;
    std::optional<double> salaryXvalue;
    std::optional<double> salaryPerMinute;

    KEMORA_RECORD(HrmAttendanceModel);
};

// The portal's summary for the signed-in staff member. Counts are integers; the pay figures are
// numbers, so that a fractional pay reads as it came.
struct MyPortalDashboardDataModel {
    std::optional<qint64> totalPresentDays;
    std::optional<qint64> totalAbsentDays;
    std::optional<bool> isPunchInDisabled;
    std::optional<bool> isPunchOutDisabled;
    std::optional<bool> isBreakDisabled;
    std::optional<QDateTime> punchInTime;
    std::optional<QDateTime> punchOutTime;
    std::optional<QDateTime> date;
    std::optional<double> totalSalary;
    std::optional<double> baseSalary;
    std::optional<double> bonusAmount;
    std::optional<double> deductionAmount;
    std::optional<qint64> lateMinutes;
    std::optional<qint64> overTimeMinutes;
    std::optional<qint64> totalWorkingHours;
    std::optional<qint64> targetWorkingHours;

    KEMORA_RECORD(MyPortalDashboardDataModel);
};

// Despite their singular names: a JSON array text gives the list.
QList<HrmAttendanceModel> hrmAttendanceModelFromJson(const QByteArray& text, ReadContext context = {});
QList<HrmAttendancePunchModel> hrmAttendancePunchModelFromJson(const QByteArray& text, ReadContext context = {});

// A new attendance day as the form starts it: one shift, not absent, three empty line lists.
HrmAttendanceModel newAttendance();
// The day's total pay: (the day's salary + bonus − deduction) × number of shifts, rounded to 4
// places; empty figures count 0.
double attendanceTotalPay(double daySalary, double bonus, double deduction, double noOfShifts);
// Whether a project share can be taken: non-zero and no larger than the day's total pay.
bool projectShareAllowed(double amount, const HrmAttendanceModel& day);

}  // namespace kemora::hrm_attendance_model

namespace kemora {
using hrm_attendance_model::HrmAttendanceModel;
using hrm_attendance_model::hrmAttendanceModelFromJson;
using hrm_attendance_model::HrmAttendancePunchModel;
using hrm_attendance_model::hrmAttendancePunchModelFromJson;
using hrm_attendance_model::MyPortalDashboardDataModel;
}  // namespace kemora
