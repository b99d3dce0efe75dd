// What the dashboard page's tests share: a real HTTP server on loopback answering the stand-in's demo
// report and payment accounts, the clock at 17 December 2026 11:00, and the session's controller.
#pragma once

#include "app/modules/shell/dashboard/views/dashboard_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/standin/demo_dashboard.h"
#include "tests/support/test_server.h"

#include <QJsonObject>
#include <QTest>
#include <QWidget>
#include <memory>

namespace kemora::test {

class DashboardFixture {
public:
    DashboardFixture() {
        installation::setApiBaseUrl(server.baseUrl().toString() + "/api/v1");
        timing::setNowOverride([] { return QDateTime(QDate(2026, 12, 17), QTime(11, 0)); });
        server.on("/api/v1/app/dashboard/report", [](const RecordedRequest& r) {
            return ScriptedAnswer::json(QJsonObject{
                {"success", true},
                {"data", standin::demoDashboardReport(r.query.queryItemValue("location"), QDate(2026, 12, 17))}});
        });
        server.on("/api/v1/accounts/search/v2",
                  ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", standin::demoPaymentAccounts()}}));
        session = Registry::instance().putPermanent<UserstateController>();
    }
    ~DashboardFixture() {
        window.reset();  // the page goes before the controllers it reads
        Registry::instance().reset();
        installation::reset();
        timing::setNowOverride({});
    }

    // Meera of Demo Traders at the Kochi branch; an administrator or not.
    void signIn(bool admin) {
        UserModel user;
        user.name = QStringLiteral("Meera");
        user.admin = admin;
        session->user.set(user);
        BusinessModel business;
        business.name = QStringLiteral("Demo Traders");
        session->business.set(business);
        LocationModel location;
        location.id = QStringLiteral("l-kochi");
        session->selectedLocation.set(location);
    }

    // The page alone in a window of `size`, shown; nullptr when the window never came up.
    dashboard::DashboardView* showPage(QSize size) {
        window = std::make_unique<QWidget>();
        window->resize(size);
        auto* view = new dashboard::DashboardView(window.get());
        view->resize(size);
        window->show();
        return QTest::qWaitForWindowExposed(window.get()) ? view : nullptr;
    }

    TestServer server;
    UserstateController* session = nullptr;
    std::unique_ptr<QWidget> window;  // of showPage
};

}  // namespace kemora::test
