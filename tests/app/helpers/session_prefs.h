// What the settings and theme helpers are tested on: fresh preferences in a folder of the test's own,
// a session of the test's kind installed, and the toasts recorded, all made again for each test.
#pragma once

#include "app/helpers/shared_pref.h"
#include "app/platform/installation_settings.h"
#include "app/platform/session_access.h"
#include "tests/support/temp_env.h"
#include "tests/support/toast_recorder.h"

#include <QObject>
#include <QTest>
#include <memory>

namespace kemora::test {

template <class Session>
class SessionPrefsTest : public QObject {
protected:
    std::unique_ptr<TempEnv> env;
    std::unique_ptr<Session> session;
    std::unique_ptr<ToastRecorder> toasts;

    // From a test class's `init`; a failure there skips the test.
    void openSessionPrefs() {
        env = std::make_unique<TempEnv>();
        SharedPref::close();
        installation::reset();
        installation::setConfigFolder(env->filePath("prefs"));
        QVERIFY(SharedPref::init());
        session = std::make_unique<Session>();
        SessionAccess::install(session.get());
        toasts = std::make_unique<ToastRecorder>();
    }
    // From its `cleanup`.
    void closeSessionPrefs() {
        toasts.reset();
        SessionAccess::uninstall(session.get());
        session.reset();
        SharedPref::close();
        installation::reset();
    }
};

}  // namespace kemora::test
