// The sale-side window tests' way in: the program's window shown at 1366 x 768 and active, then
// signed in through it on the service the installation is addressed at; where the test works at the
// counter, the wait for the day register too. A failed step ends the calling test function: check
// `QTest::currentTestFailed()` after the call.
#pragma once

#include "../auth/auth_fixture.h"
#include "../auth/sign_in_window.h"
#include "app/routes/my_app.h"

#include <QTest>
#include <QWidget>

namespace kemora::test::sale_screens {

inline void showAndSignIn(MyApp& app, AuthFixture& f) {
    QWidget* window = app.window();
    window->resize(1366, 768);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    signInThroughWindow(window, app.navigator(), f.state);
}

// Signed in (see showAndSignIn) and the day's register open, within `timeoutMs`.
inline void signInForTheDay(MyApp& app, AuthFixture& f, int timeoutMs = 10000) {
    showAndSignIn(app, f);
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY_WITH_TIMEOUT(f.state->dayRegister.value().id.has_value(), timeoutMs);
}

}  // namespace kemora::test::sale_screens
