/*
 * Turns the fields and picks of a manual attendance form into one HrmAttendanceModel and sends it.
 * The draft lives in two places: typed figures stay in the text controllers until saveHandler()
 * reads them, while staff, shift, shift count and the line lists go straight into `attendance`.
 * Choosing staff, changing the count and loading a saved day end in calculateFinalSalary(), which
 * works out `finalSalary` from both. saveHandler() runs the checks that need no server first, then
 * looks for a day already kept, then adds or updates. After a wait, a QPointer tells whether the
 * controller still exists.
 */
#include "app/modules/hrm/hrm_landing/controllers/add_attendance_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/helpers/date_input_formatters.h"
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/ui/userstate_controller.h"

#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <cmath>

namespace kemora {

// Named, not anonymous: the module's files compile together.
namespace attendance_entry {

// A number typed into a figure field: empty counts as 0; text that is no number gives nothing.
std::optional<double> figure(const TextController& text) {
    const QString t = text.text().trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The shortest text that reads back as the number, always with a fraction: 500 → "500.0".
QString decimalText(double value) {
    QString text = QString::number(value, 'g', 17);
    // 'g' with 17 digits may show noise; the shortest round trip is what a user expects.
    for (int digits = 1; digits <= 17; ++digits) {
        // 412.75 first reads back at five digits and is kept as it is. 500 already matches at one
        // digit, but as "5e+02", which the exponent line below rewrites as "500.0".
        const QString shorter = QString::number(value, 'g', digits);
        if (shorter.toDouble() == value) {
            text = shorter;
            break;
        }
    }
    if (text.contains(QLatin1Char('e'))) text = QString::number(value, 'f', 1);
    // 'g' drops the point of a whole number: 12 comes out as "12" and becomes "12.0" here.
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

// "H:M" in whole numbers (further pieces ignored); nothing otherwise.
std::optional<std::pair<int, int>> hoursMinutes(const QString& text, bool onlyTwo) {
    const QStringList pieces = text.split(QLatin1Char(':'));
    // "9:30:15" passes as 9 and 30 for a typed punch (`onlyTwo` false) and is refused for a
    // shift's times (`onlyTwo` true).
    if (pieces.size() < 2 || (onlyTwo && pieces.size() != 2)) return std::nullopt;
    bool okH = false, okM = false;
    const int h = pieces.at(0).trimmed().toInt(&okH);
    const int m = pieces.at(1).trimmed().toInt(&okM);
    // Only negative numbers are refused, there is no upper limit: "26:15" gives 26 and 15, which
    // at() turns into 02:15 of the next day.
    if (!okH || !okM || h < 0 || m < 0) return std::nullopt;
    return std::make_pair(h, m);
}

QDateTime at(const QDate& day, int hours, int minutes) {
    // Hours past 23 and minutes past 59 carry over into the next hour or day.
    return QDateTime(day, QTime(0, 0)).addSecs(qint64(hours) * 3600 + qint64(minutes) * 60);
}

}  // namespace attendance_entry

HrmAttendanceModel AddAttendanceController::emptyAttendance() {
    return HrmAttendanceModel{};
}

QString AddAttendanceController::formatQuantity(double value) {
    QLocale english(QLocale::English);
    // Two decimals are written first and trimmed afterwards: 1234.5 goes from "1,234.50" to
    // "1,234.5", and 100 from "100.00" over "100." to "100".
    QString text = english.toString(value, 'f', 2);
    // The point stops the loop before it reaches the whole part; without it the zeros of "100"
    // would be cut off too.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text;
}

// Gives the pay of one shift, matching the type by its exact text. Daily 500 gives "500.0"; Hourly
// 50 with 8 minimum working hours gives "400.0"; Monthly 30000 gives "1000.00", a thirtieth
// whatever the month's length. A missing salary counts as 0, and so do the hours of hourly staff
// without a shift.
std::optional<QString> AddAttendanceController::salaryTextFor(const HrmUserModel& staff) {
    const double salary = staff.salary.value_or(0.0);
    const QString type = staff.salaryType.value_or(QString());
    if (type == QLatin1String("Daily")) return attendance_entry::decimalText(salary);
    if (type == QLatin1String("Hourly")) {
        const double hours = staff.shift ? staff.shift->minWorkingHours.value_or(0.0) : 0.0;
        return attendance_entry::decimalText(salary * hours);
    }
    if (type == QLatin1String("Monthly")) return QString::number(salary / 30.0, 'f', 2);
    return std::nullopt;
}

// The pattern refuses one-digit days and half typed years before any parsing; fromString then
// rules out days the calendar does not have, so "31-02-2024" fits the pattern and still gives
// nothing.
std::optional<QDate> AddAttendanceController::typedDate(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("^\\d{2}-\\d{2}-\\d{4}$"));
    if (!whole.match(text.trimmed()).hasMatch()) return std::nullopt;
    const QDate d = QDate::fromString(text.trimmed(), kDateFieldPattern);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// For a shift from 09:00 to 18:00 with 15 late minutes, 30 overtime minutes and one shift, the In
// is 09:15 and the Out 17:30. The punches carry only type and time; user and location stay unset,
// unlike those of addPunchLogHandler().
std::optional<QList<HrmAttendancePunchModel>> AddAttendanceController::shiftPunches(
    const HrmShiftModel* shift, const QDate& day, double lateMinutes, double overTimeMinutes, double noOfShifts) {
    if (!shift || !shift->inTime || !shift->outTime) return std::nullopt;
    const auto in = attendance_entry::hoursMinutes(*shift->inTime, true);
    const auto out = attendance_entry::hoursMinutes(*shift->outTime, true);
    if (!in || !out) return std::nullopt;
    HrmAttendancePunchModel punchIn;
    punchIn.type = QStringLiteral("In");
    // Fractions of a minute are dropped, not rounded: 15.9 late minutes move the In by 15.
    punchIn.date = attendance_entry::at(day, in->first, in->second).addSecs(qint64(std::trunc(lateMinutes)) * 60);
    // A shift that ends at or before its start runs past midnight: its Out falls on the next day.
    const bool overnight = out->first * 60 + out->second <= in->first * 60 + in->second;
    // 22:00 to 06:00 compares 360 with 1320 minutes, so the Out goes to the next day. The shift's
    // own times decide this, not the In already moved by the late minutes.
    QDateTime outAt = attendance_entry::at(overnight ? day.addDays(1) : day, out->first, out->second);
    // With a count below one, such as a half shift, the Out stays at the shift's out-time.
    if (noOfShifts >= 1) outAt = outAt.addSecs(-qint64(std::trunc(overTimeMinutes)) * 60);
    HrmAttendancePunchModel punchOut;
    punchOut.type = QStringLiteral("Out");
    punchOut.date = outAt;
    return QList<HrmAttendancePunchModel>{punchIn, punchOut};
}

// The page must have set `openDialog` before this is called. A debug build stops at the assert; a
// release build does nothing.
void AddAttendanceController::addAttendanceDialog() {
    Q_ASSERT(openDialog);
    if (openDialog) openDialog(this);
}

void AddAttendanceController::setEditDataHandler(const HrmAttendanceModel& day) {
    // Comes first because the punch, project and work force entry fields are not filled below and
    // would keep what an earlier opening left in them.
    resetHandler();
    isEdit.set(true);
    // The copy holds just what toJson() and fromJson() both cover, so a model field missing from
    // either would be dropped from an edited day and from what is sent back.
    const HrmAttendanceModel copy = HrmAttendanceModel::fromJson(day.toJson());
    attendance.set(copy);
    dateText.setText(copy.date && copy.date->isValid() ? copy.date->toLocalTime().date().toString(kDateFieldPattern)
                                                       : QString());
    staffText.setText(copy.user ? copy.user->firstName.value_or(QString()) : QString());
    const auto two = [](const std::optional<double>& v) { return QString::number(v.value_or(0.0), 'f', 2); };
    lateMinutesText.setText(two(copy.lateMinutes));
    overTimeText.setText(two(copy.overTimeMinutes));
    bonusText.setText(two(copy.bonusAmount));
    deductionText.setText(two(copy.deductionAmount));
    // The salary of one shift before bonus and deduction, worked back from the stored total, so
    // that the final salary the form shows is the one saved.
    const double shifts = copy.noOfShifts.value_or(0.0);
    // A stored total of 2100 for 2 shifts with bonus 100 and deduction 50 gives 1050 - 100 + 50 =
    // 1000 a shift. Without a shift count there is nothing to divide by, so the base salary is
    // taken.
    const double perShift = shifts > 0 ? copy.totalSalary.value_or(0.0) / shifts - copy.bonusAmount.value_or(0.0) +
                                             copy.deductionAmount.value_or(0.0)
                                       : copy.baseSalary.value_or(0.0);
    salaryText.setText(QString::number(perShift, 'f', 2));
    // Needs the texts above and `attendance` in place, because it reads the figures from the
    // fields and the shift count from the record.
    calculateFinalSalary();
    addAttendanceDialog();
}

QString AddAttendanceController::staffName(const HrmUserModel& staff) {
    return QString(staff.firstName.value_or(QString()) + QLatin1Char(' ') + staff.lastName.value_or(QString()))
        .trimmed();
}

// The shift check comes before any change, so a refused pick leaves the draft's person, salary and
// count as they were. An accepted pick sets the count back to one shift.
bool AddAttendanceController::selectHrmUserHandler(const HrmUserModel& staff) {
    if (!staff.shift) {
        snackbarV2(AlertType::error, QStringLiteral("Staff Withou Shift Can't be Added"));
        // The field shows who is chosen: the picked name, refused, does not stay in it.
        const HrmAttendanceModel& held = attendance();
        staffText.setText(held.user ? staffName(*held.user) : QString());
        return false;
    }
    attendance.update([&](HrmAttendanceModel& d) {
        d.user = staff;
        d.shift = *staff.shift;
        d.baseSalary = staff.salary.value_or(0.0);
        d.salaryType = staff.salaryType;
        d.noOfShifts = 1.0;
    });
    staffText.setText(staffName(staff));
    // For a type that gives no text, the salary already in the field stays and goes into the total
    // worked out next.
    if (const std::optional<QString> text = salaryTextFor(staff)) salaryText.setText(*text);
    calculateFinalSalary();
    return true;
}

bool AddAttendanceController::handleNoOfShiftChange(double count) {
    if (salaryText.text().trimmed().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Salary First"));
        return false;
    }
    // Stored before the total is worked out, since calculateFinalSalary() reads the count from
    // `attendance`.
    attendance.update([&](HrmAttendanceModel& d) { d.noOfShifts = count; });
    calculateFinalSalary();
    return true;
}

// Text that is no number counts as 0 here, so the total can be shown while a field is half typed.
// saveHandler() refuses such text before it uses the total.
void AddAttendanceController::calculateFinalSalary() {
    finalSalary.set(hrm_attendance_model::attendanceTotalPay(
        attendance_entry::figure(salaryText).value_or(0.0), attendance_entry::figure(bonusText).value_or(0.0),
        attendance_entry::figure(deductionText).value_or(0.0), attendance().noOfShifts.value_or(0.0)));
}

QCoro::Task<> AddAttendanceController::pickDateHandler() {
    Q_ASSERT(datePicker);
    if (!datePicker) co_return;
    // The controller may be gone by the time the picker answers, so the field is reached only
    // through this pointer. A picker closed without a choice leaves the text alone.
    QPointer<AddAttendanceController> self(this);
    const std::optional<QDate> picked = co_await datePicker();
    if (self && picked) self->dateText.setText(picked->toString(kDateFieldPattern));
}

// Looks the session up at each call, so a changed location is picked up. Without a session
// controller, or for a location without an id, the result is an empty text.
QString AddAttendanceController::currentLocationId() const {
    if (auto* session = Registry::instance().findIfRegistered<UserstateController>())
        return session->selectedLocation().id.value_or(QString());
    return {};
}

QCoro::Task<bool> AddAttendanceController::saveHandler() {
    if (!attendance().user) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Staff / HRM User"));
        co_return false;
    }
    // A save is on its way: a second press does nothing (its answer, a refusal too, is told once).
    if (isLoading()) co_return false;
    // A typed date must be a whole day: never a guessed one.
    std::optional<QDate> typed;
    // An empty date passes and becomes the current moment further down.
    if (!dateText.text().trimmed().isEmpty()) {
        typed = typedDate(dateText.text());
        if (!typed) {
            snackbarV2(AlertType::error, QStringLiteral("Please Enter A Valid Date (dd-MM-yyyy)"));
            co_return false;
        }
    }
    // An empty field reads as 0 and passes; text such as "12a" stops the save.
    const std::optional<double> late = attendance_entry::figure(lateMinutesText),
                                over = attendance_entry::figure(overTimeText),
                                bonus = attendance_entry::figure(bonusText),
                                deduction = attendance_entry::figure(deductionText),
                                salary = attendance_entry::figure(salaryText);
    if (!late || !over || !bonus || !deduction || !salary) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Valid Numbers"));
        co_return false;
    }
    // Read once before any wait: the form may be reset while the server answers, and the call and
    // its message must still fit the day that was sent.
    const bool edit = isEdit();
    // An edit goes to the record's own path only: never the bare update path.
    if (edit && attendance().id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This Attendance Has No ID, It Can't Be Updated"));
        co_return false;
    }
    // Worked out again from the texts just checked, so the total sent matches them even if
    // `finalSalary` was last set before a field changed.
    calculateFinalSalary();
    HrmAttendanceModel day = attendance();
    day.location = currentLocationId();
    // A typed day is stored as its local midnight; without one the current time of day is kept as
    // well.
    day.date = typed ? QDateTime(*typed, QTime(0, 0)) : timing::now();
    day.totalSalary = finalSalary();
    day.lateMinutes = *late;
    day.overTimeMinutes = *over;
    day.bonusAmount = *bonus;
    day.deductionAmount = *deduction;
    // Punches already logged are sent as they stand. Only an empty list is filled from the shift,
    // which then must have both times in "H:M" form.
    if (day.punchLines.isEmpty()) {
        const auto punches = shiftPunches(day.shift ? &*day.shift : nullptr, day.date->date(), *late, *over,
                                          day.noOfShifts.value_or(0.0));
        if (!punches) {
            // The record keeps the figures gathered so far, although nothing is sent.
            attendance.set(day);
            snackbarV2(AlertType::error, QStringLiteral("Please Set Shift Time First"));
            co_return false;
        }
        day.punchLines = *punches;
    }
    attendance.set(day);
    // Taken only after the checks above, so a refused entry does not count as a running save.
    const SaveInFlight saving(this, isLoading);
    if (!saving) co_return false;
    // This pointer and the page watch have to be made before the first wait; afterwards the
    // controller may be gone or another page may be on top.
    QPointer<AddAttendanceController> self(this);
    const PageWatch page;  // the panel, while it is the entry on top
    // One attendance a person a day: a new one for a day already kept is refused, not added twice.
    if (!edit) {
        const std::optional<bool> taken = co_await dayAlreadyKept(day);
        if (!self || !taken) co_return false;  // no answer: the service has told why
        if (*taken) {
            snackbarV2(AlertType::error, dayAlreadyKeptText());
            co_return false;
        }
    }
    const bool saved = edit ? co_await HrmServices::updateAttendence(day, day.id.value_or(QString()))
                            : co_await HrmServices::addMannualAttendence(day);
    // When the controller went away during the call, the server's answer is still returned, but no
    // member is touched any more.
    if (!self || !saved) co_return saved;  // a refusal has been told; the panel keeps everything
    snackbarV2(AlertType::success, edit ? QStringLiteral("Attendance Updated Successfully")
                                        : QStringLiteral("Attendance Added Successfully"));
    // The list behind the panel shows the saved day now, not at its next load.
    if (HrmHooks::installed.attendanceSaved) HrmHooks::installed.attendanceSaved();
    // A panel closed meanwhile was emptied by its Cancel; one opened since holds new entries.
    if (page.stillShown()) closeAndReset();
    co_return true;
}

QString AddAttendanceController::dayAlreadyKeptText() {
    return QStringLiteral("Attendance Is Already Added For This Staff On This Day");
}

// `day` comes by value so that the coroutine holds its own copy across the wait, and being static
// it does not need the controller to outlive the request.
QCoro::Task<std::optional<bool>> AddAttendanceController::dayAlreadyKept(HrmAttendanceModel day) {
    const QString userId = day.user ? day.user->id.value_or(QString()) : QString();
    // Without a person's id or a date there is nothing to compare, which counts as not kept and
    // sends no request.
    if (userId.isEmpty() || !day.date) co_return false;
    // Both sides are compared as local days: at UTC+5:30, a record of 20:00 UTC belongs to the
    // following day, 01:30.
    const QDate on = day.date->toLocalTime().date();
    const QString dayText = on.toString(kDateFieldPattern);
    // The same day as `from` and `to`, with no limit on the count, asks for that day's records in
    // one answer.
    QueryParams query;
    query.add(QStringLiteral("pageNo"), qint64(0))
        .add(QStringLiteral("limit"), QStringLiteral("all"))
        .add(QStringLiteral("from"), dayText)
        .add(QStringLiteral("to"), dayText)
        .add(QStringLiteral("user"), userId);
    const std::optional<RecordPage<HrmAttendanceModel>> answer = co_await HrmServices::getAllAttendance(query);
    // No answer is kept apart from "not kept", so that saveHandler() stops instead of adding a day
    // that may already be there.
    if (!answer) co_return std::nullopt;
    // The list's own filters are not relied on: the person and the day are compared here.
    for (const HrmAttendanceModel& kept : answer->page.docs)
        if (kept.user && kept.user->id == userId && kept.date && kept.date->toLocalTime().date() == on) co_return true;
    co_return false;
}

// `isLoading` is left alone on purpose of order: a form closed during a save still has that save
// running. The view's callbacks stay set too, as the controller serves later openings.
void AddAttendanceController::resetHandler() {
    attendance.set(emptyAttendance());
    isEdit.set(false);
    finalSalary.set(0.0);
    selectedProject.set(ProjectModel{});
    for (TextController* t :
         {&staffText, &dateText, &lateMinutesText, &overTimeText, &salaryText, &bonusText, &deductionText,
          &punchTimeText, &projectSearchText, &projectAmountText, &workForceTitle, &employeesText, &wageText})
        t->clear();
}

// The form is emptied before the panel closes, so hasUnsavedEntries() is already false when
// `closeDialog` runs. The callback is empty while no panel is shown.
void AddAttendanceController::closeAndReset() {
    resetHandler();
    if (closeDialog) closeDialog();
}

void AddAttendanceController::cancelButton() {
    closeAndReset();
}

// An edit counts as unsaved from the moment it is loaded, even with nothing changed. Text in the
// project search field does not count by itself.
bool AddAttendanceController::hasUnsavedEntries() const {
    for (const TextController* t :
         {&staffText, &dateText, &lateMinutesText, &overTimeText, &salaryText, &bonusText, &deductionText,
          &punchTimeText, &projectAmountText, &workForceTitle, &employeesText, &wageText})
        if (!t->text().isEmpty()) return true;
    const HrmAttendanceModel& d = attendance();
    return isEdit() || d.user || !d.punchLines.isEmpty() || !d.projectLines.isEmpty() || !d.workForceLines.isEmpty();
}

// ---- the lines ----

bool AddAttendanceController::addPunchLogHandler() {
    const QString text = punchTimeText.text().trimmed();
    if (text.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Punch Time First"));
        return false;
    }
    const auto time = attendance_entry::hoursMinutes(text, false);
    if (!time) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter A Valid Punch Time"));
        return false;
    }
    const HrmAttendanceModel& d = attendance();
    // The punch line carries the person's id, so a name without a record behind it is not enough.
    if (!d.user || d.user->id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Staff First"));
        return false;
    }
    // The day is written into the field and not just used here, so that the save later reads the
    // same day the punches were logged on.
    if (dateText.text().trimmed().isEmpty()) dateText.setText(timing::now().date().toString(kDateFieldPattern));
    const std::optional<QDate> day = typedDate(dateText.text());
    if (!day) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter A Valid Date (dd-MM-yyyy)"));
        return false;
    }
    // Hours past 23 let a night shift's Out be logged under the day it began: "26:15" is 02:15 on
    // the next day.
    const QDateTime moment = attendance_entry::at(*day, time->first, time->second);
    QString type = QStringLiteral("In");
    // The type follows from the last line alone: an empty list starts with In, an In is followed
    // by Out, and anything else by In.
    if (!d.punchLines.isEmpty()) {
        const HrmAttendancePunchModel& last = d.punchLines.last();
        // Only an earlier moment is refused, so a punch at the very minute of the last one is
        // accepted.
        if (last.date && moment < *last.date) {
            snackbarV2(AlertType::error,
                       QStringLiteral("Please Select A Valid Punch Time, Greater Than Last Punch Time"));
            return false;
        }
        if (last.type.value_or(QString()) == QLatin1String("In")) type = QStringLiteral("Out");
    }
    HrmAttendancePunchModel punch;
    punch.location = currentLocationId();
    punch.user = d.user->id;
    punch.type = type;
    punch.date = moment;
    attendance.update([&](HrmAttendanceModel& r) { r.punchLines.append(punch); });
    punchTimeText.clear();
    if (focusPunchTime) focusPunchTime();
    return true;
}

QCoro::Task<> AddAttendanceController::selectPunchLogTimeHandler() {
    Q_ASSERT(timePicker);
    if (!timePicker) co_return;
    QPointer<AddAttendanceController> self(this);
    const std::optional<QTime> picked = co_await timePicker();
    // The numbers are not padded: 09:05 is written as "9:5", which hoursMinutes() reads back as 9
    // and 5.
    if (self && picked) self->punchTimeText.setText(QStringLiteral("%1:%2").arg(picked->hour()).arg(picked->minute()));
}

// A negative index, or one past the end of the list, removes nothing.
void AddAttendanceController::removePunchLineHandler(int index) {
    attendance.update([&](HrmAttendanceModel& d) {
        if (index >= 0 && index < d.punchLines.size()) d.punchLines.removeAt(index);
    });
}

void AddAttendanceController::setSelectedProject(const ProjectModel& project) {
    selectedProject.set(project);
}

bool AddAttendanceController::addProjectWiseLineHandler() {
    // An empty amount reads as 0 and is therefore refused together with a missing project.
    const std::optional<double> amount = attendance_entry::figure(projectAmountText);
    if (selectedProject().id.value_or(QString()).isEmpty() || !amount || *amount == 0.0) {
        snackbarV2(AlertType::error, QStringLiteral("Project and amount fileds are required"));
        return false;
    }
    // The check gets the total shown on the form. `attendance` has its own totalSalary brought up
    // to date only by saveHandler(), so it may be empty or old here.
    HrmAttendanceModel probe;
    probe.totalSalary = finalSalary();
    if (!hrm_attendance_model::projectShareAllowed(*amount, probe)) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter a amount less than or equal to salary"));
        return false;
    }
    hrm_attendance_model::ProjectLine line;
    line.project = selectedProject();
    line.amount = *amount;
    attendance.update([&](HrmAttendanceModel& d) { d.projectLines.append(line); });
    // Cleared only after the line has taken its copy; the empty project has no id, so the next
    // line needs a new choice.
    selectedProject.set(ProjectModel{});
    projectSearchText.clear();
    projectAmountText.clear();
    if (focusProject) focusProject();
    return true;
}

void AddAttendanceController::removeProjectLineHandler(int index) {
    attendance.update([&](HrmAttendanceModel& d) {
        if (index >= 0 && index < d.projectLines.size()) d.projectLines.removeAt(index);
    });
}

bool AddAttendanceController::addWorkForceLineHandler() {
    if (workForceTitle.text().isEmpty() || employeesText.text().isEmpty() || wageText.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Fill in Title , Employees and  Wage"));
        return false;
    }
    bool okCount = false, okWage = false;
    // The head count must be a whole number: "2.5" is refused, while the wage may have decimals.
    const qint64 count = employeesText.text().trimmed().toLongLong(&okCount);
    const double wage = wageText.text().trimmed().toDouble(&okWage);
    if (!okCount || !okWage) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Valid Numbers"));
        return false;
    }
    hrm_attendance_model::WorkForceLine line;
    line.title = workForceTitle.text();
    line.noOfEmployees = count;
    line.averageSalary = wage;
    attendance.update([&](HrmAttendanceModel& d) { d.workForceLines.append(line); });
    for (TextController* t : {&workForceTitle, &employeesText, &wageText}) t->clear();
    if (focusWorkForceTitle) focusWorkForceTitle();
    return true;
}

// Follows the same index rule as the punch and project removals.
void AddAttendanceController::removeWorkFoceLineHandler(int index) {
    attendance.update([&](HrmAttendanceModel& d) {
        if (index >= 0 && index < d.workForceLines.size()) d.workForceLines.removeAt(index);
    });
}

}  // namespace kemora
