// The HRM screen tests' way in on the stand-in: the program in a settings folder of its own, its window
// shown at 1366 × 768, signed in through it, and the side menu's "HRM" tapped until the area is open;
// then an entry of the area's own menu. A failed step ends the calling test function: check
// `QTest::currentTestFailed()` after the call.
#pragma once

#include "tests/support/auth_fixture.h"
#include "tests/support/side_menu_tap.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/temp_env.h"

#include "app/routes/my_app.h"

#include <memory>

namespace kemora::test {

inline void signInAndTapHrm(MyApp& app, UserstateController* state) {
    showAndSignIn(app.window(), app.navigator(), state);
    if (QTest::currentTestFailed()) return;
    QVERIFY(tapSideMenu(QStringLiteral("/hrm-landing")));
    QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/hrm-landing"));
}

// The HRM area's menu entry `name` clicked in its middle once it is there; check
// `QTest::currentTestFailed()` after the call.
inline void tapHrmMenu(QWidget* window, const QString& name) {
    QWidget* menu = nullptr;
    QTRY_VERIFY((menu = window->findChild<QWidget*>(name)) != nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(menu->width() / 2, menu->height() / 2));
}

// The program talking to the stand-in at `base`, in a fresh settings folder, on the real clock
// (the sign-in fixture's own navigator gone: the program brings its own).
struct HrmStandinApp {
    TempEnv env;
    AuthFixture auth;
    std::unique_ptr<MyApp> program;

    explicit HrmStandinApp(const QString& base) {
        auth.nav.reset();
        installation::setApiBaseUrl(base);
        timing::setNowOverride({});
        program = std::make_unique<MyApp>();
    }
};

}  // namespace kemora::test
