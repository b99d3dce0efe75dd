// What the cost category and cost centre tests share: a loopback server and a session at the main
// location for each test, the lists' doors, a page answer, and what a form closed with.
#pragma once

#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/session_at.h"
#include "tests/support/test_server.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <memory>

namespace kemora::test::cost_masters {

using Items = QList<QPair<QString, QString>>;

inline const QString kCategories = QStringLiteral("/cost-centre/category/get/all");
inline const QString kCentres = QStringLiteral("/cost-centre/get/all");

inline ScriptedAnswer page(const QJsonArray& docs, QJsonObject extra = {}) {
    QJsonObject data{{"docs", docs}, {"totalDocs", docs.size()}, {"totalPages", 1}, {"from", 1}, {"to", docs.size()}};
    for (auto it = extra.begin(); it != extra.end(); ++it) data[it.key()] = it.value();
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}});
}

inline Items items(const RecordedRequest& r) {
    return r.query.queryItems(QUrl::FullyDecoded);
}

class CostMasterTest : public test::EachTestFixture {
protected:
    std::unique_ptr<TestServer> server;
    QList<QJsonObject> closed;  // what each form closed with

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        closed.clear();
        server = std::make_unique<TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        sessionAtMainLocation();
    }
    void tearDown() override {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }
};

}  // namespace kemora::test::cost_masters
