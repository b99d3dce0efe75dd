// The program against the stand-in at `base`: made in the sign-in fixture's place, its window shown
// at 1366 × 768 and signed in through it, as the screen tests of a whole area begin; its toasts
// shown, or recorded from before the sign-in. A failed step ends the sign-in: check
// `QTest::currentTestFailed()` after making it.
#pragma once

#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/routes/my_app.h"
#include "tests/support/toast_recorder.h"

#include <optional>

namespace kemora::test {

enum class Toasts { shown, recorded };

struct SignedInProgram {
    StandinAuthFixture f;
    MyApp app;
    std::optional<ToastRecorder> toasts;  // with Toasts::recorded
    QWidget* const window = app.window();
    Navigator* const nav = app.navigator();

    // `resizeTimeoutMs` bounds the wait for the window's size.
    explicit SignedInProgram(const QString& base, Toasts kind = Toasts::shown, int resizeTimeoutMs = 5000) : f(base) {
        if (kind == Toasts::recorded) toasts.emplace();
        showAndSignIn(window, nav, f.state, resizeTimeoutMs);
    }
};

}  // namespace kemora::test
