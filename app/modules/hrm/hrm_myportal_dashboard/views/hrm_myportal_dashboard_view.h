// The staff portal's dashboard page: two figure cards and the punch card (the staff member, today's
// date and times, the badge "P" or "A", and "Punch In", "Break", "Punch Out").
#pragma once

#include <QWidget>

namespace kemora::hrm_myportal_dashboard {

class HrmMyportalDashboardView : public QWidget {
    Q_OBJECT
public:
    explicit HrmMyportalDashboardView(QWidget* parent = nullptr);
};

}  // namespace kemora::hrm_myportal_dashboard
