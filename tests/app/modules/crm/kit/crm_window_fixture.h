// What the CRM window tests hold: a loopback server for the service, a host window for the pages,
// the timers at a twentieth. A test class derives from it after QObject, calls beginCrm() in init
// before scripting its answers, and endCrm() in cleanup after putting back what it changed itself.
#pragma once

#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/routes/app_pages.h"
#include "tests/support/host_window.h"
#include "tests/support/test_server.h"

#include <QSize>
#include <QTest>
#include <memory>

namespace kemora::test::crm {

struct WindowFixture {
    std::unique_ptr<TestServer> m_server;
    HostWindow m_window;

    void beginCrm() {
        timing::setScale(0.05);
        m_server = std::make_unique<TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
    }
    // The window closed before the controllers go, then the service forgotten and the timers at
    // full length.
    void endCrm() {
        m_window.close();
        Registry::instance().reset();
        installation::reset();
        timing::setScale(1.0);
        m_server.reset();
    }

    // The host window at `size`, on the home page.
    void open(QSize size) { QVERIFY(m_window.open(QStringLiteral("Home"), size, &AppPages::table())); }
};

}  // namespace kemora::test::crm
