// The punch log, the HRM area's "Punchings" page: a grid or photo cards of the staff's punches with
// the side filter panel; a notice to switch to the desktop layout on small windows.
#pragma once

#include <QWidget>

namespace kemora {
class HrmPunchingsController;
}

namespace kemora::hrm_punchings {

// The masonry's columns: 5 on windows wider than 1950, else 4.
int punchCardColumns(int windowWidth);

// The page over the session's punch log controller.
QWidget* punchingsPage();
// The filter panel: staff, dates, locations; "Filter" and "Reset" close it and load.
void openPunchFilter(HrmPunchingsController* c);

}  // namespace kemora::hrm_punchings
