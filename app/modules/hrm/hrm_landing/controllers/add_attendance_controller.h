// The manual attendance form: one staff member's day entered by hand (date, staff, late and
// overtime minutes, shift count, salary with bonus and deduction) with its punch log, project split
// and work force, in a side panel over the HRM screens. The controller is registered lazily by the
// first opener and serves every later opening; it edits its own copy of a saved day, so the list's
// day stays as it was until the list reloads.
#pragma once

#include "app/data/models/hrm_attendance_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QTime>
#include <functional>
#include <optional>

namespace kemora {

class AddAttendanceController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // A new day: the three line lists empty, nothing else set.
    static HrmAttendanceModel emptyAttendance();

    Rx<HrmAttendanceModel> attendance{emptyAttendance()};
    Rx<bool> isEdit{false};
    Rx<bool> isLoading{false};  // a save is on its way: another is refused
    Rx<double> finalSalary{0.0};
    Rx<ProjectModel> selectedProject;  // the project entry row's choice (no id: none)

    TextController staffText, dateText, lateMinutesText, overTimeText, salaryText, bonusText, deductionText;
    TextController punchTimeText, projectSearchText, projectAmountText, workForceTitle, employeesText, wageText;

    // The view side, set by the page that opens the form (hrm_landing's openAttendanceForm): opens the
    // panel over this controller, the date and time pickers (a controller opens no widget itself).
    // `closeDialog` is set while the panel is shown; `focusPunchTime` / `focusProject` /
    // `focusWorkForceTitle` while it is built.
    std::function<void(AddAttendanceController*)> openDialog;
    std::function<QCoro::Task<std::optional<QDate>>()> datePicker;
    std::function<QCoro::Task<std::optional<QTime>>()> timePicker;
    std::function<void()> closeDialog;
    std::function<void()> focusPunchTime, focusProject, focusWorkForceTitle;

    // "1", "1.5", "0.25": at most two decimals, no trailing zeros, thousands grouped.
    static QString formatQuantity(double value);
    // The salary text a staff member's salary type gives (nothing for "Shift", "Agent" and other
    // types: the text stays as it was).
    static std::optional<QString> salaryTextFor(const HrmUserModel& staff);
    // A typed "dd-MM-yyyy" day; nothing when the text is not a whole valid day.
    static std::optional<QDate> typedDate(const QString& text);
    // The day's In and Out punches from the shift's times: In at the in-time plus the late minutes;
    // Out at the out-time (on the next day when it is not after the in-time: a night shift), less
    // the overtime from one shift up. Nothing when the shift's times are missing or not "H:M".
    static std::optional<QList<HrmAttendancePunchModel>> shiftPunches(const HrmShiftModel* shift, const QDate& day,
                                                                      double lateMinutes, double overTimeMinutes,
                                                                      double noOfShifts);

    void addAttendanceDialog();
    // Fills the form from a copy of `day` and opens the panel.
    void setEditDataHandler(const HrmAttendanceModel& day);
    // Takes the staff member's shift and salary; false (with a message) for one without a shift.
    bool selectHrmUserHandler(const HrmUserModel& staff);
    // False (with a message) while the salary is empty.
    bool handleNoOfShiftChange(double count);
    void calculateFinalSalary();
    QCoro::Task<> pickDateHandler();
    // Checks, completes and sends the day; true when the server took it (then the panel closes, while
    // its page is still shown, and the form empties). Refused while a save runs, and a new day for a
    // person who already has one on that day is refused with `dayAlreadyKeptText`.
    QCoro::Task<bool> saveHandler();
    static QString dayAlreadyKeptText();
    // "First Last" as the staff picker shows it.
    static QString staffName(const HrmUserModel& staff);
    void resetHandler();
    void cancelButton();
    // Something typed or chosen that a close would lose.
    bool hasUnsavedEntries() const;

    // The lines. Each add is false (with a message) when refused, leaving the entries as typed.
    bool addPunchLogHandler();
    QCoro::Task<> selectPunchLogTimeHandler();
    void removePunchLineHandler(int index);
    void setSelectedProject(const ProjectModel& project);
    bool addProjectWiseLineHandler();
    void removeProjectLineHandler(int index);
    bool addWorkForceLineHandler();
    void removeWorkFoceLineHandler(int index);

private:
    // Whether the server keeps an attendance of `day`'s person on `day`'s date; nothing without an answer.
    static QCoro::Task<std::optional<bool>> dayAlreadyKept(HrmAttendanceModel day);
    void closeAndReset();
    QString currentLocationId() const;
};

}  // namespace kemora
