// The attendance list: "/hrm-attendance" and the HRM area's "Attendance" page.
#pragma once

#include <QWidget>

namespace kemora::hrm_attendance {

// The list under its own bar "Attendance" (refresh, PDF, Excel): the grid with its filter panel and
// pager from 768 px, one card a day below.
// `withBack`: a back arrow before the title (the route's page; the area has its own way back).
QWidget* attendancePage(bool withBack);

class HrmAttendanceView : public QWidget {
    Q_OBJECT
public:
    explicit HrmAttendanceView(QWidget* parent = nullptr);
};

}  // namespace kemora::hrm_attendance
