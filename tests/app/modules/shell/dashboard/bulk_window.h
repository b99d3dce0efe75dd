// Where the long lists' benchmarks start: the stand-in with `bulk` records of each kind, the program's
// window at 1366 x 768 over it, signed in through the window as the demo's administrator.
#pragma once

#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/platform/installation_settings.h"
#include "app/platform/timing.h"
#include "app/routes/my_app.h"
#include "tests/support/standin_process.h"

#include <QTest>
#include <memory>

namespace kemora::test {

// Fails the calling test (QVERIFY) where the stand-in does not start or the window does not show.
inline void openBulkWindow(StandinProcess& standin, std::unique_ptr<AuthFixture>& fixture, std::unique_ptr<MyApp>& app,
                           int bulk) {
    QVERIFY2(standin.start({QStringLiteral("--bulk"), QString::number(bulk)}, 120000), qPrintable(standin.error()));
    fixture = std::make_unique<AuthFixture>();
    fixture->nav.reset();
    installation::setApiBaseUrl(standin.base());
    app = std::make_unique<MyApp>();
    QWidget* window = app->window();
    window->resize(1366, 768);
    window->show();
    // Under a real window system with no window manager (Xvfb), nothing else activates it.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Sign-in reads the 12,000 products of the long lists: a loaded machine takes a while, and a
    // checklist that gives up fails at once. The start-up checklist polls at the program's own pace
    // here: at the suite's hundredth its eight polls are over in 160 ms, and a checklist still loading
    // then gives up for good.
    timing::setScale(1.0);
    signInThroughWindow(window, app->navigator(), fixture->state, QStringLiteral("9000000001"),
                        QStringLiteral("123456"), 150000);
    // The lists' reload debounce (500 ms) is a wait, not work: at the suite's scale it does not
    // stretch the span the pauses are measured against.
    timing::setScale(0.01);
}

}  // namespace kemora::test
