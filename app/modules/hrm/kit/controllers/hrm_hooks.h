#pragma once
// What the HRM families open of each other. Each hook is installed by the family that owns the page
// or the form, from its module's routes file (the route table is built before any page is shown); a
// page that finds its hook empty shows the coming-soon page or nothing.
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_user_model.h"

#include <functional>

class QWidget;

namespace kemora {

struct HrmHooks {
    // The HRM home's attendance and punchings pages (hrm_attendance, hrm_punchings).
    std::function<QWidget*()> attendancePage;
    std::function<QWidget*()> punchingsPage;
    // The staff portal's four pages, each over `parent` (hrm_myportal_dashboard, myportal_detail,
    // myportal_attendances, myportal_settings).
    std::function<QWidget*(QWidget* parent)> portalDashboardPage;
    std::function<QWidget*(QWidget* parent)> portalDetailPage;
    std::function<QWidget*(QWidget* parent)> portalAttendancesPage;
    std::function<QWidget*(QWidget* parent)> portalSettingsPage;
    // The staff form, for a new staff member or on a copy of `record`; the manual attendance form,
    // for a new day or on a copy of `day` (hrm_landing).
    std::function<void(const HrmUserModel* record)> openStaffForm;
    std::function<void(const HrmAttendanceModel* day)> openAttendanceForm;
    // A day saved by the attendance form: an open attendance list loads again, so it shows the day
    // at once (hrm_attendance).
    std::function<void()> attendanceSaved;

    static HrmHooks installed;
};

inline HrmHooks HrmHooks::installed;

}  // namespace kemora
