// What the label screens' tests share: the preferences in a folder of their own, the service as a real
// HTTP server, the session of an admin of "Kemora Mart", and a host window opening a label route.
// A test class derives from the fixture after QObject, checks begin() in init and calls end() in
// cleanup.
#pragma once

#include "app/helpers/shared_pref.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_server.h"

#include <QSize>
#include <QVariant>
#include <memory>

namespace kemora::test::labels {

struct LabelFixture {
    std::unique_ptr<TempEnv> env;
    std::unique_ptr<TestServer> server;
    UserstateController* session = nullptr;
    HostWindow window;

    // The timers at a twentieth, the prefs in a new folder, a new server the program calls; false when
    // the prefs do not open (nothing more is started then).
    bool begin() {
        timing::setScale(0.05);
        env = std::make_unique<TempEnv>();
        if (!SharedPref::init()) return false;
        server = std::make_unique<TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        return true;
    }
    // The session of an admin of the business "Kemora Mart".
    void signInAdmin() {
        session = Registry::instance().putPermanent<UserstateController>();
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        BusinessModel business;
        business.name = QStringLiteral("Kemora Mart");
        session->business.set(business);
    }
    // The window closed, every controller gone, the service's address forgotten, the server stopped,
    // the prefs closed and their folder removed, the timers at full length.
    void end() {
        window.close();
        Registry::instance().reset();
        installation::reset();
        server.reset();
        SharedPref::close();
        env.reset();
        timing::setScale(1.0);
    }

    // The host window at `size` on "home", then `route` with `argument`, and its controller once it is
    // registered; null when either does not come.
    template <class C>
    C* openPage(const QString& route, QSize size, const QVariant& argument) {
        if (!window.open(QStringLiteral("home"), size, &AppPages::table())) return nullptr;
        auto task = window.nav()->pushNamed(route, argument);
        Q_UNUSED(task);
        C* c = nullptr;
        if (!waitUntil([&] { return (c = Registry::instance().findIfRegistered<C>()) != nullptr; })) return nullptr;
        return c;
    }
};

}  // namespace kemora::test::labels
