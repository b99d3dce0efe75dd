// The page of "/hrm-myportal-landing", where a staff member lands after signing in. Below 768 wide:
// the portal's top bar (business logo, refresh, account button), the page of the selected tab and the
// tab bar "Dashboard", "Staff", "Attendance", "Settings". From 768: the "HRM" bar with the account
// button over the notice that the portal is used on small screens. Both bars lead to sign-out.
#pragma once

#include <QWidget>

namespace kemora::hrm_myportal_landing {

class HrmMyportalLandingView : public QWidget {
    Q_OBJECT
public:
    explicit HrmMyportalLandingView(QWidget* parent = nullptr);
};

QWidget* myPortalAppBarSmallScreen();
QWidget* myPortalAppBarLargeScreen(QWidget* context);

}  // namespace kemora::hrm_myportal_landing
