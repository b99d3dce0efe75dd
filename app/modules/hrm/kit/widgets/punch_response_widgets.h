// The punch's result dialogs of the staff portal, shown over the window by the program's
// navigator. Each has a small-screen and a large-screen face (chosen by the window's width) and one
// button that closes it. The portal's shell makes the dashboard's controller, so they are the kit's.
#pragma once

#include <QString>

class QWidget;

namespace kemora {
class HrmMyportalDashboardController;
}

namespace kemora::hrm_kit {

// A punch the server confirmed; `message` is its answer's "response" (may be empty).
void successCheckInDialog(const QString& message);
// A punch that failed; `message` is the server's reason when it gave one, shown under the
// dialog's own words.
void errorCheckInDialog(const QString& message = {});

// The dialogs' contents, for the navigator and for tests.
QWidget* successCheckInContent(const QString& message, bool smallScreen);
QWidget* errorCheckInContent(const QString& message, bool smallScreen);

// The dashboard's controller with these dialogs and the camera scanner: what its binding, its page
// and the portal's binding make (`wirePortalDashboard` hands them to a controller made elsewhere).
void wirePortalDashboard(HrmMyportalDashboardController* c);
HrmMyportalDashboardController* newPortalDashboard();

}  // namespace kemora::hrm_kit
