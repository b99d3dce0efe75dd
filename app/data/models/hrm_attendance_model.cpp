/*
 * Maps attendance days, punches and the portal dashboard to and from JSON, and holds the pay rules
 * of a day. Each record type has a table that ties JSON keys to its members, and the
 * KEMORA_RECORD_IMPL lines join type and table. The readers then turn a JSON text into a list of
 * records through those tables. Pay is worked out apart from the mapping: nothing is recalculated
 * when a record is read, so callers run the pay functions themselves.
 */
#include "app/data/models/hrm_attendance_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

namespace kemora::hrm_attendance_model {

namespace {

// The list is a function-local static, built on the first call and shared by later ones, so the
// returned reference stays valid. A key is separate from its member's name: renaming a member is
// harmless, while changing a key changes the JSON format. The date is the one entry marked
// required.
const FieldList<HrmAttendancePunchModel>& punchFields() {
    using M = HrmAttendancePunchModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("mode", &M::mode),
        field("location", &M::location),
        field("user", &M::user),
        field("type", &M::type),
        field("date", &M::date).required().localTime(),
        field("userData", &M::userData),
        field("image", &M::image),
    };
    // clang-format on
    return list;
}

// The table puts no limit on the amount. The check against the day's pay is projectShareAllowed,
// which a caller has to run before it adds a line.
const FieldList<ProjectLine>& projectLineFields() {
    using M = ProjectLine;
    // clang-format off
    static const FieldList<M> list{
        field("project", &M::project),
        field("amount", &M::amount),
        field("note", &M::note),
    };
    // clang-format on
    return list;
}

// The total is a stored figure of its own; nothing here derives it from the head count and the
// average salary, so whoever changes one of those must also set the total.
const FieldList<WorkForceLine>& workForceFields() {
    using M = WorkForceLine;
    // clang-format off
    static const FieldList<M> list{
        field("title", &M::title),
        field("noOfEmployees", &M::noOfEmployees),
        field("averageSalary", &M::averageSalary),
        field("totalAmount", &M::totalAmount),
        field("note", &M::note),
    };
    // clang-format on
    return list;
}

// The three line lists hold records that are mapped by the tables above, while user and shift rely
// on those of hrm_user_model. Only isAbsent has a read default, so a day that comes without the
// flag reads as false rather than unset.
const FieldList<HrmAttendanceModel>& attendanceFields() {
    using M = HrmAttendanceModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("location", &M::location),
        field("addedBy", &M::addedBy),
        field("user", &M::user),
        field("punchLines", &M::punchLines),
        field("projectLines", &M::projectLines),
        field("workForceLines", &M::workForceLines),
        field("date", &M::date).localTime(),
        field("isCompleted", &M::isCompleted),
        field("totalSalary", &M::totalSalary),
        field("baseSalary", &M::baseSalary),
        field("lateMinutes", &M::lateMinutes),
        field("overTimeMinutes", &M::overTimeMinutes),
        field("noOfShifts", &M::noOfShifts),
        field("shift", &M::shift),
        field("deductionAmount", &M::deductionAmount),
        field("bonusAmount", &M::bonusAmount),
        field("isAbsent", &M::isAbsent).defaultOnRead(false),
        field("totalWorkMinutes", &M::totalWorkMinutes),
        field("punchInTime", &M::punchInTime).localTime(),
        field("punchOutTime", &M::punchOutTime).localTime(),
        field("salaryType", &M::salaryType),
        field("breakMinutesAllowed", &M::breakMinutesAllowed),
        field("breakMinutesTaken", &M::breakMinutesTaken),
        field("earlyOutMinutes", &M::earlyOutMinutes),
        field("salaryXvalue", &M::salaryXvalue),
        field("salaryPerMinute", &M::salaryPerMinute),
    };
    // clang-format on
    return list;
}

// Several keys match those of an attendance day, but the types differ: late and overtime minutes
// are whole numbers here and doubles there, so values can't be moved between the two records
// without a conversion.
const FieldList<MyPortalDashboardDataModel>& dashboardFields() {
    using M = MyPortalDashboardDataModel;
    // clang-format off
    static const FieldList<M> list{
        field("totalPresentDays", &M::totalPresentDays),
        field("totalAbsentDays", &M::totalAbsentDays),
        field("isPunchInDisabled", &M::isPunchInDisabled),
        field("isPunchOutDisabled", &M::isPunchOutDisabled),
        field("isBreakDisabled", &M::isBreakDisabled),
        field("punchInTime", &M::punchInTime).localTime(),
        field("punchOutTime", &M::punchOutTime).localTime(),
        field("date", &M::date).localTime(),
        field("totalSalary", &M::totalSalary),
        field("baseSalary", &M::baseSalary),
        field("bonusAmount", &M::bonusAmount),
        field("deductionAmount", &M::deductionAmount),
        field("lateMinutes", &M::lateMinutes),
        field("overTimeMinutes", &M::overTimeMinutes),
        field("totalWorkingHours", &M::totalWorkingHours),
        field("targetWorkingHours", &M::targetWorkingHours),
    };
    // clang-format on
    return list;
}

}  // namespace

// The tables sit in the unnamed namespace, so these lines must stay in this file and below them. A
// new record type needs its own table and its own line here.
KEMORA_RECORD_IMPL(HrmAttendancePunchModel, punchFields)
KEMORA_RECORD_IMPL(ProjectLine, projectLineFields)
KEMORA_RECORD_IMPL(WorkForceLine, workForceFields)
KEMORA_RECORD_IMPL(HrmAttendanceModel, attendanceFields)
KEMORA_RECORD_IMPL(MyPortalDashboardDataModel, dashboardFields)

QList<HrmAttendanceModel> hrmAttendanceModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<HrmAttendanceModel>(text, context);
}
QList<HrmAttendancePunchModel> hrmAttendancePunchModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<HrmAttendancePunchModel>(text, context);
}

// Sets the two figures explicitly because an unset optional differs from 1 or false. Everything
// else stays unset or empty, including the date and the staff member, which the caller fills in.
HrmAttendanceModel newAttendance() {
    HrmAttendanceModel day;
    day.noOfShifts = 1.0;
    day.isAbsent = false;
    return day;
}

double attendanceTotalPay(double daySalary, double bonus, double deduction, double noOfShifts) {
    // A salary of 500, a bonus of 50, a deduction of 30 and 1.5 shifts give 520 × 1.5 = 780. The
    // finite check covers the whole result, so one NaN or infinite figure makes the total 0
    // instead of being left out of the sum.
    return money::round4(money::finiteOrZero((daySalary + bonus - deduction) * noOfShifts));
}

// Compares whole 1/10,000 units, so floating-point noise can't refuse a share equal to the total.
// With a total of 780, a share of 780 passes and 780.5 (7805000 against 7800000 units) is refused.
// An amount too small for one unit counts as zero and is refused, and an unset total counts 0, so
// no positive share fits it.
bool projectShareAllowed(double amount, const HrmAttendanceModel& day) {
    const qint64 share = money::toUnits4(amount);
    return share != 0 && share <= money::toUnits4(day.totalSalary.value_or(0.0));
}

}  // namespace kemora::hrm_attendance_model
