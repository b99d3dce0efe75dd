// What the catalogue masters' tests share: a loopback server under "/api/v1" for each test and what
// it was asked.
#pragma once

#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "tests/support/coro.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/service_answer.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace kemora::test::catalogue_masters {

using kemora::test::ok;
using test::ScriptedAnswer;

// It ends with a slash, so paths are added without a leading one: "inventory/x" becomes
// "/api/v1/inventory/x".
inline const QString kApi = QStringLiteral("/api/v1/");

inline QStringList keysOf(const QJsonObject& o) {
    QStringList keys = o.keys();
    keys.sort();
    return keys;
}

// The API base URL is process-wide, so setUp can point controllers at the new server without
// handing it to them. A test has to script its answers through server().on before it creates a
// controller that loads on creation.
class CatalogueMasterTest : public test::EachTestFixture {
protected:
    std::unique_ptr<test::TestServer> m_server;

    test::TestServer& server() { return *m_server; }
    QList<test::RecordedRequest> requestsTo(const QString& path) const { return m_server->requestsTo(kApi + path); }

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
    }
    void tearDown() override {
        // The registry is emptied first, while the base URL and the server that its controllers
        // may still be talking to exist.
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
    }
};

}  // namespace kemora::test::catalogue_masters
