// The sale-side window tests' way in: the program's window shown at 1366 x 768 and active, then
// signed in through it on the service the installation is addressed at; where the test works at the
// counter, the wait for the day register too. A failed step ends the calling test function: check
// `QTest::currentTestFailed()` after the call. The tests of the live channel run the stand-in and the
// channel's socket.io server side by side.
#pragma once

#include "app/helpers/socket_service.h"
#include "app/platform/installation_settings.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/routes/my_app.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/socketio_peer.h"
#include "tests/support/standin_process.h"
#include "tests/support/try_loop.h"

#include <QTest>
#include <QWidget>

namespace kemora::test::sale_screens {

inline void signInWide(MyApp& app, AuthFixture& f) {
    showAndSignIn(app.window(), app.navigator(), f.state);
}

// Signed in (see signInWide) and the day's register open, within `timeoutMs`.
inline void signInForTheDay(MyApp& app, AuthFixture& f, int timeoutMs = 10000) {
    signInWide(app, f);
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY_WITH_TIMEOUT(f.state->dayRegister.value().id.has_value(), timeoutMs);
}

// Signed in for the day (see signInForTheDay) on the service at `base`, the installation addressed at
// it once the program is made.
inline void signInForTheDayOn(MyApp& app, AuthFixture& f, const QString& base) {
    installation::setApiBaseUrl(base);
    signInForTheDay(app, f);
}

// The stand-in and the live channel's server, started for a test class and stopped after it.
struct StandinWithLiveChannel {
    StandinProcess standin;
    PeerServer peer{{}};

    // Both started; a failure ends the calling test function.
    void start() {
        QVERIFY(standin.start());
        if (!peer.start()) QFAIL(qPrintable(peer.error()));
    }
    void stop() {
        standin.stop();
        peer.stop();
    }
    // The sign-in fixture's own navigator gone, the installation addressed at both; the program is
    // made after (it takes the addresses as it is made).
    void address(AuthFixture& f) const {
        f.nav.reset();
        installation::setApiBaseUrl(standin.base());
        installation::setSocketUrl(peer.url().toString());
    }
    // Signed in (see signInWide) and the live channel connected.
    void signInLive(MyApp& app, AuthFixture& f) const {
        signInWide(app, f);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY_WITH_TIMEOUT(SocketService::client() && SocketService::client()->isConnected(), 20000);
    }
};

}  // namespace kemora::test::sale_screens
