// What the sign-in tests share: a real HTTP server on loopback as the REST server, the in-memory
// secure store, the session state and a navigator over the real route table in a window.
#pragma once

#include "app/data/api/base_api.h"
#include "app/data/models/session_model.h"
#include "app/modules/shell/auth/controllers/auth_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/secure_store.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/session_controllers.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/replies.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <type_traits>

namespace kemora::test {

struct AuthFixture {
    TestServer server;
    ToastRecorder toasts;
    MemorySecureStore* store = nullptr;
    UserstateController* state = nullptr;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<Navigator> nav;

    explicit AuthFixture(QSize size = {1366, 768}) {
        Registry::instance().reset();
        installation::reset();
        installation::setApiBaseUrl(server.baseUrl().toString() + QStringLiteral("/api/v1"));
        installation::setApiKey(QStringLiteral("k"));
        auto memory = std::make_unique<MemorySecureStore>();
        store = memory.get();
        SecureStore::install(std::move(memory));
        timing::setScale(0.01);
        state = Registry::instance().putPermanent<UserstateController>(&buildSessionState);
        window = std::make_unique<QWidget>();
        window->resize(size);
        nav = std::make_unique<Navigator>(window.get(), &AppPages::table());
        Navigator::setInstance(nav.get());
    }
    ~AuthFixture() {
        drain();
        Navigator::setInstance(nullptr);
        nav.reset();
        window.reset();
        Registry::instance().reset();
        SecureStore::install(nullptr);
        installation::reset();
        timing::setScale(1.0);
    }

    // The loads after a sign-in as a new business answers them (the way the stand-in does): lists
    // empty, paged lists an empty first page, the day register and the dashboard report objects.
    void answerNewBusiness() {
        server.setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        const QJsonObject emptyPage{
            {"docs", QJsonArray{}}, {"totalDocs", 0}, {"totalPages", 0}, {"limit", 25}, {"pageNo", 0}};
        for (const char* paged : {"sale", "product/search/v2", "accounts/search/v2", "purchase/search",
                                  "payment/search", "hrm/user/get/all", "hrm/attendance/get/all", "project"})
            server.on(QStringLiteral("api/v1/") + QLatin1String(paged),
                      ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", emptyPage}}), "GET");
        server.on(QStringLiteral("api/v1/dayRegister/get"),
                  ScriptedAnswer::json(
                      QJsonObject{{"success", true}, {"data", QJsonObject{{"_id", "dr-1"}, {"openingBalance", 0}}}}),
                  "GET");
        server.on(QStringLiteral("api/v1/app/dashboard/report"),
                  ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}), "GET");
    }

    // Waits for the requests still in flight (the loads a sign-in starts and nobody awaits), so
    // that none of them outlives this server and fails into the next test's toasts. A reply is
    // deleted once the request's handler has run (the REST door holds it until then), so no reply
    // left means every answer has been handled; false when that does not happen in time.
    static bool drain() { return repliesDrained(); }
    // Proves that every wait of `nominalMs` (through timing::scaled) started before the call has
    // run out, on the test clock: a marker of twice that length, started after them, fires after
    // them. Then the requests they sent have been answered and handled.
    static bool waitPast(int nominalMs) {
        QTimer marker;
        marker.setSingleShot(true);
        marker.start(timing::scaled(2 * nominalMs));
        return waitUntil([&] { return !marker.isActive(); }) && drain();
    }
    // Ends the requests that a test leaves unanswered on purpose, so their callers finish too.
    static void abortRequests() {
        for (QNetworkReply* r : MyHttpOverrides::client()->findChildren<QNetworkReply*>())
            if (!r->isFinished()) r->abort();
        drain();
    }

    // Replaces the in-memory store (a test's own kind of it); the controllers made after use it.
    template <class Store>
    Store* installStore(std::unique_ptr<Store> replacement) {
        Store* raw = replacement.get();
        if constexpr (std::is_base_of_v<MemorySecureStore, Store>)
            store = raw;
        else
            store = nullptr;  // authData() and stored() read the in-memory store only
        SecureStore::install(std::move(replacement));
        state->storage = raw;
        return raw;
    }

    QString authData() const { return store->values().value(QStringLiteral("authData")); }
    void storeSessions(const QJsonArray& list) {
        await(store->write(QStringLiteral("authData"),
                           QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))));
    }
    void setLogin() { await(store->write(QStringLiteral("isLogin"), QStringLiteral("true"))); }
    QList<SessionModel> stored() const { return sessionModelsFromJson(authData().toUtf8()); }

    // A controller of the sign-in without a window around it, not started yet.
    AuthController* controller() {
        Registry::instance().lazyPut<AuthController>();
        auto* c = Registry::instance().find<AuthController>();
        c->storage = &SecureStore::instance();
        return c;
    }
    // Lets the registry start it and waits for the start-up check to end (or route away).
    static void settle(AuthController* c) {
        QVERIFY(waitUntil([c] { return c->isStartDone(); }));
    }
};

// The sign-in fixture of a test that makes the program: its own navigator gone (the program, made
// after it, brings its own).
struct ProgramAuthFixture : AuthFixture {
    ProgramAuthFixture() { nav.reset(); }
};

// The same for a window test on a stand-in at `base`: the installation addressed at the stand-in.
struct StandinAuthFixture : ProgramAuthFixture {
    explicit StandinAuthFixture(const QString& base) { installation::setApiBaseUrl(base); }
};

inline QJsonObject session(const QString& userId, const QString& type, const QString& key, bool isDefault,
                           const QString& businessId = QStringLiteral("b1"), const QString& name = {}) {
    return {{"userId", userId},
            {"userType", type},
            {"name", name.isEmpty() ? userId : name},
            {"sessionName", QString("Account " + userId)},
            {"locationName", ""},
            {"businessName", ""},
            {"authKey", key},
            {"isDefault", isDefault},
            {"businessId", businessId}};
}

}  // namespace kemora::test
