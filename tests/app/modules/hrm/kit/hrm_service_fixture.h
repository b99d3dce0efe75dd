// What the HRM tests without the stand-in hold around each test: a real HTTP server called as the
// service (its "/api/v1", with an API key), answering what a test does not script with a fallback,
// the toasts recorded, and a session registered anew. A test class derives from it after QObject,
// calls beginService() in init and endService() in cleanup.
#pragma once

#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonObject>
#include <memory>

namespace kemora::test::hrm {

struct ServiceFixture {
    std::unique_ptr<TestServer> m_server;
    ToastRecorder* m_toasts = nullptr;

    // No controller left, the toasts recorded, a new server answering `fallback` to what is not
    // scripted; gives the new session.
    UserstateController* beginService(const QJsonObject& fallback) {
        Registry::instance().reset();
        m_toasts = new ToastRecorder;
        m_server = std::make_unique<TestServer>();
        m_server->setFallback(ScriptedAnswer::json(fallback));
        installation::reset();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + QStringLiteral("/api/v1"));
        installation::setApiKey(QStringLiteral("k"));
        return Registry::instance().put<UserstateController>();
    }

    // Every controller gone, the clock as it runs, the server stopped, the service's address
    // forgotten, the toasts no longer recorded.
    void endService() {
        Registry::instance().reset();
        timing::setNowOverride({});
        m_server.reset();
        installation::reset();
        delete m_toasts;
        m_toasts = nullptr;
    }
};

}  // namespace kemora::test::hrm
