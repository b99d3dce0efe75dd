// The staff portal's shell: which of its four pages is shown. Starting it makes the four pages'
// controllers, in the order of the tabs but for the staff page before the attendance list:
// dashboard, detail, attendances, settings. All of them end with the signed-in session, so the next
// staff member signing in gets fresh ones.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QStringList>

namespace kemora {

class HrmMyportalLandingController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<int> currentIndex{0};  // 0 "Dashboard", 1 "Staff", 2 "Attendance", 3 "Settings"

    void onInit() override;

    static QStringList tabCaptions() {
        return {QStringLiteral("Dashboard"), QStringLiteral("Staff"), QStringLiteral("Attendance"),
                QStringLiteral("Settings")};
    }
    // The screens of the four pages, in the order of the tabs.
    static QStringList pageScreens() {
        return {QStringLiteral("HrmMyportalDashboardView"), QStringLiteral("MyportalDetailView"),
                QStringLiteral("MyportalAttendancesView"), QStringLiteral("MyportalSettingsView")};
    }
};

}  // namespace kemora
