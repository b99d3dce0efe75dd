// What the stock and product report tests run on: a loopback server on a quickened clock, and the
// permanent user state at Kochi (the location the reports add to their queries); all undone after
// each test, the late replies drained.
#pragma once

#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/replies.h"
#include "tests/support/test_server.h"

#include <QObject>
#include <memory>

namespace kemora::test {

inline LocationModel reportLocation(const QString& id, const QString& name) {
    LocationModel l;
    l.id = id;
    l.name = name;
    return l;
}

class StockReportTest : public QObject {
protected:
    std::unique_ptr<TestServer> server;
    UserstateController* session = nullptr;

    // From a test class's `init`: the session lists `listed` (none when empty), Kochi chosen.
    void startAtKochi(const QList<LocationModel>& listed = {}) {
        timing::setScale(0.02);
        server = std::make_unique<TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        if (!listed.isEmpty()) session->allLocations.assign(listed);
        session->selectedLocation.set(reportLocation(QStringLiteral("l-kochi"), QStringLiteral("Kochi")));
    }
    // From its `cleanup`.
    void endReportTest() {
        server.reset();
        repliesDrained();
        Registry::instance().reset();
        installation::reset();
        timing::setScale(1.0);
    }
};

}  // namespace kemora::test
