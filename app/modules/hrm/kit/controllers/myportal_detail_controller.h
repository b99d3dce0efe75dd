// The staff portal's "Staff" page: the signed-in staff member's own record, copied once from the
// session (the page sends no requests).
#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

namespace kemora {

class MyportalDetailController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    Rx<HrmUserModel> hrmUser;

    void onInit() override { getData(); }
    void getData();

    // The names of the record's locations joined by "," ("N/A" for one the business does not have,
    // and without locations).
    static QString locationsText(const HrmUserModel& staff);
    // The salary account's salary with two decimals; "N/A" without an account or a salary.
    static QString salaryText(const HrmUserModel& staff);
    static QString phoneText(const HrmUserModel& staff);  // "N/A" without one
};

}  // namespace kemora
