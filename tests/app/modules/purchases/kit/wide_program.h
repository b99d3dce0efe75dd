// The program the purchase-side window tests drive: made once the stand-in's address is set (it
// takes the service's address as it is made), a toast recorder behind it when the test reads toasts,
// its window shown at 1366 x 768 and active. The test signs in itself (signIn); check
// `QTest::currentTestFailed()` after making one and after signing in. SignedInProgram does both.
#pragma once

#include "app/platform/installation_settings.h"
#include "app/routes/my_app.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/toast_recorder.h"

#include <QTest>
#include <optional>

namespace kemora::test::purchase_screens {

struct WideProgram {
    AuthFixture f;
    const bool addressed;
    MyApp app;
    std::optional<ToastRecorder> toasts;

    explicit WideProgram(const QString& base, bool recordToasts = false) : addressed(address(f, base)) {
        if (recordToasts) toasts.emplace();
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Signed in through the window as a user would (see signInThroughWindow).
    void signIn() { signInThroughWindow(app.window(), app.navigator(), f.state); }

private:
    // The sign-in fixture's own navigator gone, the stand-in's address set.
    static bool address(AuthFixture& f, const QString& base) {
        f.nav.reset();
        installation::setApiBaseUrl(base);
        return true;
    }
};

// The wide program signed in through its window, which is then held at 1366 x 768 before the test
// goes on; check `QTest::currentTestFailed()` after making one.
struct SignedInProgram : WideProgram {
    explicit SignedInProgram(const QString& base, bool recordToasts = false) : WideProgram(base, recordToasts) {
        if (QTest::currentTestFailed()) return;
        signIn();
        if (QTest::currentTestFailed()) return;
        test::resizeUntilHeld(app.window(), {1366, 768});
    }
};

}  // namespace kemora::test::purchase_screens
