// The punch's result dialogs of the staff portal, shown over the window by the program's
// navigator. Each has a small-screen and a large-screen face (chosen by the window's width) and one
// button that closes it.
#pragma once

#include <QString>

class QWidget;

namespace kemora::hrm_myportal_dashboard {

// A punch the server confirmed; `message` is its answer's "response" (may be empty).
void successCheckInDialog(const QString& message);
// A punch that failed; `message` is the server's reason when it gave one, shown under the
// dialog's own words.
void errorCheckInDialog(const QString& message = {});

// The dialogs' contents, for the navigator and for tests.
QWidget* successCheckInContent(const QString& message, bool smallScreen);
QWidget* errorCheckInContent(const QString& message, bool smallScreen);

}  // namespace kemora::hrm_myportal_dashboard
