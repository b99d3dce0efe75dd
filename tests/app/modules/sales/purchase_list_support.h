// What the purchase-side list tests without a window share: the service as a real HTTP server, an
// admin at location "L1", a staff member's rights, the list's controller, the wait for its loads to
// settle, and a request's query as texts.
#pragma once

#include "app/modules/shell/kit/controllers/userstate_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "tests/support/coro.h"
#include "tests/support/replies.h"
#include "tests/support/test_server.h"

#include <QStringList>
#include <QUrl>
#include <memory>

namespace kemora::test::purchase_lists {

// A new server the program calls as its service.
inline std::unique_ptr<TestServer> startServer() {
    auto server = std::make_unique<TestServer>();
    installation::setApiBaseUrl(server->baseUrl().toString());
    return server;
}

// The session of an admin at location "L1".
inline UserstateController* signInAdmin() {
    UserstateController* session = Registry::instance().putPermanent<UserstateController>();
    UserModel admin;
    admin.admin = true;
    session->user.set(admin);
    LocationModel here;
    here.id = QStringLiteral("L1");
    session->selectedLocation.set(here);
    return session;
}

// The server stopped, its answers on their way drained, every controller gone, the service's address
// forgotten.
inline void endSession(std::unique_ptr<TestServer>& server) {
    server.reset();
    test::repliesDrained();
    Registry::instance().reset();
    installation::reset();
}

// The session's user becomes a staff member holding only `permissions`.
inline void grantOnly(UserstateController* session, const QStringList& permissions) {
    UserModel user;
    user.admin = false;
    UserRoleModel role;
    role.permissions = permissions;
    user.role = role;
    session->user.set(user);
}

// The list's controller, registered lazily when it is not yet.
template <class List>
List* listController() {
    Registry& r = Registry::instance();
    if (!r.isRegistered<List>()) r.lazyPut<List>();
    return r.find<List>();
}

// Waits until the list has no load waiting or running and `count` requests reached `path`.
template <class List>
bool settled(TestServer* server, const QString& path, List* c, int count) {
    return test::waitUntil([&] { return !c->isWaiting() && !c->isLoading() && server->requestsTo(path).size() == count; });
}

// The query as "key=value" texts, decoded, in order.
inline QStringList itemsOf(const RecordedRequest& r) {
    QStringList out;
    for (const auto& [key, value] : r.query.queryItems(QUrl::FullyDecoded)) out << key + QLatin1Char('=') + value;
    return out;
}

}  // namespace kemora::test::purchase_lists
