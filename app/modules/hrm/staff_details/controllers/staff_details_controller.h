// One staff member's details page ("/staff-details", opened with [the staff member's "_id"]): the
// record, then the member's attendance of the current month. Made with the page and gone with it,
// so every opening loads anew.
#pragma once

#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QVariant>

namespace kemora {

class StaffDetailsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> loading{false};                // from the record's request until both have ended
    Rx<HrmUserModel> staff;                 // empty until the record came
    RxList<HrmAttendanceModel> attendance;  // the current month's days

    // Reads the page's arguments and starts loading (nothing without an id).
    void onInit() override;
    void setArguments(const QVariant& arguments);
    // The record, then (only when it came) the month's attendance.
    QCoro::Task<> getData(QString id);
    // "to=<last day>&from=<first day>&staff=<id>" of today's month, days as "yyyy-MM-dd".
    QCoro::Task<> getAttendanceData(QString id);

    // What the screens show: the names of the record's locations ("N/A" for one the session does not
    // know), joined by ","; "N/A" without locations.
    QString locationsText() const;
    // The salary account's own salary with two decimals; "N/A" without an account or a salary.
    QString accountSalaryText() const;
    // The record's own salary as a real number ("25000.0", "0.0").
    QString staffSalaryText() const;
};

}  // namespace kemora
