// What the administration controllers' tests share: a loopback server under "/api/v1" for each test
// and what it was asked, an administrator with a phone whose start checklist holds "Users Master",
// the users list loaded from a given answer, and the user records as sent.
#pragma once

#include "app/data/models/startup_model.h"
#include "app/modules/administration/kit/bindings/create_custom_field_binding.h"
#include "app/modules/administration/kit/controllers/custom_field_settings_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/picture_picker.h"
#include "app/platform/registry.h"
#include "app/session/ui/users_controller.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/one_picture.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/service_answer.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace kemora::test::users_admin {

using kemora::test::ok;
using test::HeldServer;
using test::ScriptedAnswer;

// Ends in a slash, so tests append paths without one: kApi + "user" is "/api/v1/user". It has to
// match the base address that setUp gives the installation.
inline const QString kApi = QStringLiteral("/api/v1/");

// A user as the server would send it. The phone is text here, while the form sends it back as a
// number.
inline QJsonObject userJson(const QString& id, const QString& name, const QString& phone) {
    return {{"_id", id}, {"name", name}, {"phone", phone}, {"isLoginAllowed", true}};
}

// The keys are present with null values. QJsonObject's comparison tells a null key from a missing
// one, so the expected record has to list them.
inline QJsonObject allNull(const QStringList& keys) {
    QJsonObject o;
    for (const QString& k : keys) o.insert(k, QJsonValue::Null);
    return o;
}

// The whole record the form sends, with the given values over the defaults of a new user.
inline QJsonObject expectedUser(const QJsonObject& over) {
    // Built in layers: first the null keys, then the defaults that are not null, then the caller's
    // values.
    QJsonObject u = allNull({"balance", "password", "isProfileCompleted", "userName", "level", "admin", "isBlocked",
                             "salary", "shift", "createdAt", "updatedAt", "business"});
    u.insert("_id", "");
    u.insert("userHashKey", "");
    u.insert("locations", QJsonArray{});
    u.insert("name", "");
    u.insert("role", QJsonObject{{"_id", ""},
                                 {"description", QJsonValue::Null},
                                 {"name", QJsonValue::Null},
                                 {"permissions", QJsonArray{}},
                                 {"inventoryAccessLocations", QJsonArray{}},
                                 {"voucherSeries", QJsonArray{}}});
    u.insert("isServiceStaff", false);
    u.insert("isLoginAllowed", false);
    u.insert("isServiceAdvisor", false);
    u.insert("mailId", "");
    u.insert("dpImage", allNull({"name", "path", "memeType", "business", "extension", "originalName", "fileSize", "_id",
                                 "createdAt", "updatedAt", "__v"}));
    u.insert("permissions", QJsonArray{});
    // Replaces whole top-level values and does not merge. An `over` holding {"role": {"_id": "x"}}
    // loses the other role keys, so a caller must merge a partial role itself.
    for (auto it = over.begin(); it != over.end(); ++it) u.insert(it.key(), it.value());
    return u;
}

// Derived test classes work on one server and one user state per test. Both exist only between
// setUp and tearDown, so helpers that use them must not be called outside that span.
class UsersAdminTest : public test::EachTestFixture {
protected:
    std::unique_ptr<test::TestServer> m_server;
    UserstateController* m_state = nullptr;

    test::TestServer& server() { return *m_server; }
    QList<test::RecordedRequest> requestsTo(const QString& path, const QByteArray& method = {}) const {
        return m_server->requestsTo(kApi + path, method);
    }
    // Gives the status of the first line with that name. An empty text means either no such line
    // or a line without a status.
    QString checklistStatus(const QString& name) const {
        for (const auto& line : m_state->startupControllerModel.value().itemLines)
            if (line.name == name) return line.status;
        return {};
    }
    // The answer is scripted before the controller is put, because putting it starts the first
    // load. Returns null when that load does not end in time, so callers check the pointer before
    // using it.
    UsersController* usersWith(const QJsonArray& list) {
        server().on(kApi + "user", ScriptedAnswer::json(ok(list)), "GET");
        auto* c = Registry::instance().put<UsersController>();
        if (!test::waitUntil([c] { return !c->loading.value(); })) return nullptr;
        return c;
    }

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        m_server = std::make_unique<test::TestServer>();
        // Has to come before any controller is put, since their requests go to this address.
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        m_state = Registry::instance().put<UserstateController>();
        UserModel admin;
        admin.admin = true;
        admin.phone = QStringLiteral("9000000050");
        m_state->user.set(admin);
        StartupControllerModel model;
        // The line starts without a status; a users load then writes "completed" or "error" into
        // it.
        model.itemLines << StartupControllerModel::ItemLine{QStringLiteral("Users Master")};
        m_state->startupControllerModel.set(model);
    }
    // The registry lets go of the controllers while the server still stands, and the server goes
    // last. m_state must not be used after the registry reset.
    void tearDown() override {
        PicturePicker::install(nullptr);
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
    }
};

}  // namespace kemora::test::users_admin
