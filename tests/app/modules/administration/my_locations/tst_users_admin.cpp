// The administration controllers without a window, against a loopback server: the users list
// (checklist item, search, latest answer only), the user form (the JSON record sent, the photo,
// failures), roles, locations (card texts, the working location kept), custom fields (owner kind from
// the arguments, cells, delete, the editor's copy and its option rules) and the business
// registration (step rules, the request body, a retry after a refusal).
#include "app/data/models/startup_model.h"
#include "app/modules/administration/kit/bindings/create_custom_field_binding.h"
#include "app/modules/administration/kit/controllers/custom_field_settings_controller.h"
#include "app/modules/administration/my_locations/controllers/my_locations_controller.h"
#include "app/modules/administration/user_roles/controllers/user_roles_controller.h"
#include "app/modules/shell/business_registration/controllers/business_registration_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/picture_picker.h"
#include "app/platform/registry.h"
#include "app/session/ui/users_controller.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/one_picture.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/service_answer.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace tst_users_admin {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Ends in a slash, so the tests add paths such as "user" without one. The same prefix, without the
// last slash, is set as the base address in `init`.
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// Phone is text, as in the stored list; the record that the form sends carries it as a number.
QJsonObject userJson(const QString& id, const QString& name, const QString& phone) {
    return {{"_id", id}, {"name", name}, {"phone", phone}, {"isLoginAllowed", true}};
}

// Gives keys that exist and hold null. The record comparisons are exact, and a missing key would
// not equal a null one.
QJsonObject allNull(const QStringList& keys) {
    QJsonObject o;
    for (const QString& k : keys) o.insert(k, QJsonValue::Null);
    return o;
}

// The whole record the form sends, with the given values over the defaults of a new user.
QJsonObject expectedUser(const QJsonObject& over) {
    // Later inserts override earlier ones, so the order is null keys, then defaults with a value,
    // then the caller's own values.
    QJsonObject u = allNull({"balance", "password", "isProfileCompleted", "userName", "level", "admin", "isBlocked",
                             "salary", "shift", "createdAt", "updatedAt", "business"});
    u.insert("_id", "");
    u.insert("userHashKey", "");
    u.insert("locations", QJsonArray{});
    u.insert("name", "");
    // A new user's role is a full record with an empty id, not null. A test that expects a chosen
    // role has to fill the same six keys.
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
    // No photo is sent as a record whose keys are all null, not as a null "dpImage".
    u.insert("dpImage", allNull({"name", "path", "memeType", "business", "extension", "originalName", "fileSize", "_id",
                                 "createdAt", "updatedAt", "__v"}));
    u.insert("permissions", QJsonArray{});
    // Swaps whole top-level values. Passing {"role": {"_id": "role-m"}} drops the default role
    // keys, which is why userRecordSent merges the role again before it compares.
    for (auto it = over.begin(); it != over.end(); ++it) u.insert(it.key(), it.value());
    return u;
}

using test::HeldServer;

}  // namespace

// Qt Test runs `init` and `cleanup` around each data row, so every row gets its own server,
// registry content and user state. Tests script the server's answers first, then put the
// controller, wait on its loading flag or on a request count, and check both the controller and
// the requests recorded by the server.
class TestUsersAdmin : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;
    // Taken from the registry in `init`. It must not be used once `cleanup` has reset the
    // registry.
    UserstateController* m_state = nullptr;

    test::TestServer& server() { return *m_server; }
    // Looks up the recorded requests by path below the API prefix. Tests name the method where one
    // path is asked in several ways, such as GET for the list and POST for a new user.
    QList<test::RecordedRequest> requestsTo(const QString& path, const QByteArray& method = {}) const {
        return m_server->requestsTo(kApi + path, method);
    }
    // The first line with the name decides. An empty result does not tell a missing line from one
    // that has no status yet.
    QString checklistStatus(const QString& name) const {
        for (const auto& line : m_state->startupControllerModel.value().itemLines)
            if (line.name == name) return line.status;
        return {};
    }
    // Puts a users controller whose first load, started by the put, has already ended. That load
    // leaves one GET in the record, which later request counts include. Null means the load did
    // not end in time.
    UsersController* usersWith(const QJsonArray& list) {
        server().on(kApi + "user", ScriptedAnswer::json(ok(list)), "GET");
        auto* c = Registry::instance().put<UsersController>();
        if (!test::waitUntil([c] { return !c->loading.value(); })) return nullptr;
        return c;
    }

private Q_SLOTS:
    // The server comes first because its address is needed for the base address, and that in turn
    // must be set before a controller can send anything.
    void init() {
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        m_state = Registry::instance().put<UserstateController>();
        UserModel admin;
        admin.admin = true;
        // This phone is also what the business registration sends as the contact number of the
        // business and of its location, so registrationBody depends on it.
        admin.phone = QStringLiteral("9000000050");
        m_state->user.set(admin);
        StartupControllerModel model;
        // One checklist line without a status. Without it a users load would have no "Users
        // Master" line to mark and checklistStatus would return an empty text.
        model.itemLines << StartupControllerModel::ItemLine{QStringLiteral("Users Master")};
        m_state->startupControllerModel.set(model);
    }
    // Controllers are released from the registry before the server is destroyed. The picture
    // picker and the base address are process-wide settings, so they are put back here and do not
    // reach the next row.
    void cleanup() {
        PicturePicker::install(nullptr);
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
    }

    // ---- users list ---------------------------------------------------------------------------

    // A load marks "Users Master" completed and replaces the list; a failed one marks it "error"
    // and keeps the old list. Either way the loading flag comes down.
    void usersLoad_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("checklist");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("answer") << 200 << "completed" << QStringList{"Ravi", "Meera"};
        // The single name "Old" comes from the first, successful load; the refused second load
        // must leave it there.
        QTest::newRow("refused") << 500 << "error" << QStringList{"Old"};
    }
    // Loads twice. The first load succeeds in both rows and sets "completed", so an "error"
    // afterwards can only come from the second one.
    void usersLoad() {
        QFETCH(int, status);
        QFETCH(QString, checklist);
        QFETCH(QStringList, names);
        test::ToastRecorder toasts;
        auto* c = usersWith({userJson("u-0", "Old", "9000")});
        QVERIFY(c);
        QCOMPARE(checklistStatus("Users Master"), QStringLiteral("completed"));
        // Scripts the same path and method again, and the new answer takes the place of the one
        // set by usersWith.
        server().on(kApi + "user",
                    ScriptedAnswer::json(
                        status == 200 ? ok(QJsonArray{userJson("u-1", "Ravi", "98"), userJson("u-2", "Meera", "97")})
                                      : QJsonObject{{"response", "Server down"}},
                        status),
                    "GET");
        // Awaiting the task means the load has ended, so the checks below need no further waiting.
        test::await(c->getUsers());
        QCOMPARE(checklistStatus("Users Master"), checklist);
        QStringList shown;
        for (const UserModel& u : c->users) shown << u.name.value_or(QString());
        QCOMPARE(shown, names);
        QVERIFY(!c->loading.value());
        // Checks both directions at once: the server's own text is shown after the refusal and is
        // absent after a success.
        QCOMPARE(toasts.messages().contains("Server down"), status != 200);
    }

    // The search narrows by name or phone, ignoring case; blank shows every user.
    void usersSearch_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        // "98" is found inside 9847012345 and 9898989898 but not in 7012345678, so Meera drops
        // out.
        QTest::newRow("phone digits") << "98" << QStringList{"Ravi Kumar", "Anu"};
        QTest::newRow("name, other case") << "ravi" << QStringList{"Ravi Kumar"};
        // Two spaces, not an empty text: the search must be trimmed before it is tested for blank.
        QTest::newRow("blank") << "  " << QStringList{"Ravi Kumar", "Meera", "Anu"};
        QTest::newRow("nothing") << "zz" << QStringList{};
    }
    void usersSearch() {
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        auto* c = usersWith({userJson("u-1", "Ravi Kumar", "9847012345"), userJson("u-2", "Meera", "7012345678"),
                             userJson("u-3", "Anu", "9898989898")});
        QVERIFY(c);
        c->searchController.setText(search);
        QStringList shown;
        // shownUsers works out the narrowed list from the search text at the time of the call;
        // `users` itself keeps all three records.
        for (const UserModel& u : c->shownUsers()) shown << u.name.value_or(QString());
        QCOMPARE(shown, names);
    }

    // Overlapping loads: only the latest answer is applied, whichever arrives first, and only it
    // clears the loading flag.
    void latestAnswerOnly_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("staleFirst");
        // Three kinds in two arrival orders give six rows.
        for (const char* kind : {"users", "roles", "custom fields"}) {
            QTest::addRow("%s, older answer first", kind) << kind << true;
            QTest::addRow("%s, older answer last", kind) << kind << false;
        }
    }
    // Starts two loads, holds both requests open and answers them in the order the row asks for.
    // The three controllers are reduced to the same load, shown and loading functions, so the
    // checks after the setup are the same for each.
    void latestAnswerOnly() {
        QFETCH(QString, kind);
        QFETCH(bool, staleFirst);
        HeldServer held;
        // Points the controllers at the holding server instead of the one from `init`; `cleanup`
        // resets the address.
        installation::setApiBaseUrl(held.server.origin() + "/api/v1");
        // Declared after the holding server and before the tasks. Locals are destroyed in reverse
        // order, so the tasks go first, then the controller, then the server.
        std::unique_ptr<Controller> owner;
        std::function<QCoro::Task<>()> load;
        std::function<QString()> shown;
        std::function<bool()> loading;
        if (kind == "users") {
            // Made with `new` and not put in the registry, so no first load is started and the
            // held lines are exactly the two loads of this test.
            auto* c = new UsersController;
            owner.reset(c);
            load = [c] { return c->getUsers(); };
            shown = [c] { return c->users.isEmpty() ? QString() : c->users.at(0).name.value_or(QString()); };
            loading = [c] { return c->loading.value(); };
        } else if (kind == "roles") {
            auto* c = new UserRolesController;
            owner.reset(c);
            load = [c] { return c->getData(); };
            shown = [c] { return c->roles.isEmpty() ? QString() : c->roles.at(0).name.value_or(QString()); };
            loading = [c] { return c->loading.value(); };
        } else {
            auto* c = new CustomFieldSettingsController;
            owner.reset(c);
            c->getTableHead();
            // The first load is of the first tab; the tab changes while it runs.
            load = [c] {
                // The task runs up to its first wait as soon as it is called, so the request
                // already carries the first tab when the index changes. The second call finds
                // index 2 and asks for that tab.
                auto t = c->getData();
                c->selectedRefIndex.set(2);
                return t;
            };
            shown = [c] {
                return c->customFieldList.isEmpty() ? QString() : c->customFieldList.at(0).title.value_or(QString());
            };
            loading = [c] { return c->isLoading.value(); };
        }
        auto older = load();
        // The second load may start only after the first request has arrived; otherwise index 0
        // would not be sure to belong to the older one.
        QVERIFY(test::waitUntil([&] { return held.lines.size() == 1; }));
        auto latest = load();
        QVERIFY(test::waitUntil([&] { return held.lines.size() == 2; }));
        if (kind == "custom fields") {
            // Proves that the two requests differ, so an older answer applied late would show one
            // tab's fields under another tab.
            QVERIFY(held.lines.at(0).contains("ref=crmPipeline"));
            QVERIFY(held.lines.at(1).contains("ref=jobSheet"));
        }
        // Carries both "name" and "title", because users and roles are shown by name and custom
        // fields by title. One body then serves all three kinds.
        const QJsonObject olderBody = ok(QJsonArray{QJsonObject{{"_id", "a"}, {"name", "Older"}, {"title", "Older"}}});
        const QJsonObject latestBody =
            ok(QJsonArray{QJsonObject{{"_id", "b"}, {"name", "Latest"}, {"title", "Latest"}}});
        if (staleFirst) {
            held.answer(0, olderBody);
            // The task is move-only, so it is handed over to the wait and must not be used
            // afterwards.
            test::await(std::move(older));
            // Nothing was loaded before, so an empty text means that the older answer was dropped.
            QCOMPARE(shown(), QString());
            QVERIFY(loading());  // the latest load still runs
            held.answer(1, latestBody);
            test::await(std::move(latest));
        } else {
            held.answer(1, latestBody);
            test::await(std::move(latest));
            // The flag falls with the latest answer although the older request is still open, and
            // the older answer must not raise it again.
            QVERIFY(!loading());
            held.answer(0, olderBody);
            test::await(std::move(older));
        }
        QCOMPARE(shown(), QStringLiteral("Latest"));
        QVERIFY(!loading());
    }

    // ---- user form ----------------------------------------------------------------------------

    void userRecordSent_data() {
        // The scenario text selects how the test fills the form; the other columns say what must
        // come out.
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QJsonObject>("expected");
        QTest::addColumn<QString>("toast");
        // The phone is sent as a number. It needs the LL suffix, since 9847012345 is larger than a
        // 32-bit int can hold.
        QTest::newRow("new user with only a phone")
            << "phone only" << QByteArray("POST") << expectedUser({{"phone", 9847012345LL}})
            << "User Added succesfully";
        // The text "007" becomes the number 7, so zeros typed in front do not survive a save.
        QTest::newRow("leading zeros dropped")
            << "007" << QByteArray("POST") << expectedUser({{"phone", 7}}) << "User Added succesfully";
        // The role is expected with its id alone: the stored name "Manager" is not sent back and
        // stays null. The locations are written as plain ids here and the test reduces the sent
        // records to the same shape.
        QTest::newRow("edit: three locations, one unticked")
            << "edit" << QByteArray("PATCH")
            << expectedUser({{"_id", "u-7"},
                             {"name", "Ravi"},
                             {"phone", 9847012345LL},
                             {"mailId", "ravi@example.in"},
                             {"isLoginAllowed", true},
                             {"isServiceAdvisor", true},
                             {"locations", QJsonArray{"l-1", "l-3"}},  // ids; the rest of each is null
                             {"role", QJsonObject{{"_id", "role-m"}}}})
            << "User Updated succesfully";
    }
    // Fills the form, saves, and compares the one recorded request with the expected record key by
    // key. The sent locations and the expected role are first brought into a comparable shape.
    void userRecordSent() {
        QFETCH(QString, scenario);
        QFETCH(QByteArray, method);
        QFETCH(QJsonObject, expected);
        QFETCH(QString, toast);
        test::ToastRecorder toasts;
        auto* c = usersWith({});
        QVERIFY(c);
        // Only the save is scripted here. The GET answer from usersWith stays in place and serves
        // the reload that follows a save.
        server().on(kApi + "user", ScriptedAnswer::json(ok(QJsonObject{})), method);
        int closed = 0;
        c->closeDialog = [&closed] { ++closed; };
        // Has no part in the record. It is typed so that the check after the save can show that
        // the search is cleared too.
        c->searchController.setText("ra");
        if (scenario == "phone only") {
            c->phoneController.setText("9847012345");
        } else if (scenario == "007") {
            c->phoneController.setText("007");
        } else {
            const QJsonObject stored{{"_id", "u-7"},
                                     {"name", "Ravi"},
                                     {"phone", 9847012345LL},
                                     {"mailId", "ravi@example.in"},
                                     {"isLoginAllowed", true},
                                     {"isServiceAdvisor", true},
                                     {"role", QJsonObject{{"_id", "role-m"}, {"name", "Manager"}}},
                                     {"locations", QJsonArray{QJsonObject{{"_id", "l-1"}, {"name", "Kochi"}},
                                                              QJsonObject{{"_id", "l-2"}, {"name", "Calicut"}},
                                                              QJsonObject{{"_id", "l-3"}, {"name", "Thrissur"}}}}};
            c->editModeEnableHandller(UserModel::fromJson(stored));
            // A stored password is never filled in. Left blank, it is sent as null, which is the
            // default in expectedUser.
            QCOMPARE(c->passwordController.text.value(), QString());
            QCOMPARE(c->selectedLocations.size(), 3);
            // Index 1 is "l-2", which leaves "l-1" and "l-3" in their order.
            c->selectedLocations.removeAt(1);  // the picker's untick of "Calicut"
        }
        // The same handler adds and updates: in edit mode it sends PATCH, otherwise POST.
        QVERIFY(test::await(c->addUserHandler()));
        const auto sent = requestsTo("user", method);
        QCOMPARE(sent.size(), 1);
        QJsonObject body = sent.first().json().toObject();
        // Locations: the ids in order, every other key of each null.
        QJsonArray ids;
        for (const QJsonValue& l : body.value("locations").toArray()) {
            QJsonObject o = l.toObject();
            // `take` removes the id from the copy, so the loop below sees only the remaining keys.
            ids << o.take("_id");
            for (const QJsonValue& v : o) QVERIFY(v.isNull());
        }
        body.insert("locations", ids);
        QJsonObject expectedRole = expectedUser({}).value("role").toObject();
        const QJsonObject roleOver = expected.value("role").toObject();
        // Lays the row's role over the defaults. With {"_id": "role-m"} the id changes and the
        // other five keys keep their empty or null values; for a new user the result is the
        // default role unchanged.
        for (auto it = roleOver.begin(); it != roleOver.end(); ++it) expectedRole.insert(it.key(), it.value());
        expected.insert("role", expectedRole);
        QCOMPARE(body, expected);
        // Saved: the form is clean (search too), the dialog closed, and the list reloads.
        QCOMPARE(toasts.messages().last(), toast);
        QCOMPARE(closed, 1);
        QVERIFY(!c->isEdit.value());
        QVERIFY(c->phoneController.text.value().isEmpty());
        QVERIFY(c->searchController.text.value().isEmpty());
        QVERIFY(c->selectedLocations.isEmpty());
        // The first GET is the load from usersWith and the second is the reload. Waiting for the
        // flag as well means the reload is not still running when `cleanup` removes the server.
        QVERIFY(test::waitUntil([&] { return requestsTo("user", "GET").size() == 2 && !c->loading.value(); }));
    }

    // Nothing leaves without a phone; a refused save keeps the dialog and everything typed.
    void userSaveRefused_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("requests");
        // The last column is the number of saves that reach the server; 0 means that the form
        // stopped the save itself.
        QTest::newRow("no phone") << "" << false << "Phone is required" << 0;
        QTest::newRow("add refused") << "98470" << false << "User Adding Failed" << 1;
        QTest::newRow("update refused") << "98470" << true << "User Update Failed" << 1;
    }
    void userSaveRefused() {
        QFETCH(QString, phone);
        QFETCH(bool, edit);
        QFETCH(QString, toast);
        QFETCH(int, requests);
        test::ToastRecorder toasts;
        auto* c = usersWith({});
        QVERIFY(c);
        // Also scripted for the row without a phone, where the request count shows that it was not
        // asked for.
        server().on(kApi + "user", ScriptedAnswer::json(QJsonObject{{"response", "Duplicate phone"}}, 400),
                    edit ? "PATCH" : "POST");
        int closed = 0;
        c->closeDialog = [&closed] { ++closed; };
        // Edit mode is switched on directly, without loading a stored user, because only the
        // choice between PATCH and POST matters here.
        c->isEdit.set(edit);
        c->nameController.setText("Meera");
        c->phoneController.setText(phone);
        c->selectedRoleId.set("role-1");
        QVERIFY(!test::await(c->addUserHandler()));
        // Compares the last toast only, so a toast shown before it does not affect the result.
        QCOMPARE(toasts.messages().last(), toast);
        QCOMPARE(requestsTo("user", edit ? "PATCH" : "POST").size(), requests);
        // The dialog callback must not run, since closing the dialog would take the typed values
        // out of the user's sight.
        QCOMPARE(closed, 0);
        QCOMPARE(c->nameController.text.value(), QStringLiteral("Meera"));
        QCOMPARE(c->selectedRoleId.value(), QStringLiteral("role-1"));
        QCOMPARE(c->isEdit.value(), edit);
        QVERIFY(!c->loading.value());
    }

    // The rule works on the whole text: the typed text is either accepted as it is or refused, and
    // then the text before it stays. Single characters are not filtered out.
    void phoneField_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits") << "98"
                                << "984"
                                << "984";
        QTest::newRow("a letter") << "98"
                                  << "98a"
                                  << "98";
        // "+91" is refused as a whole and does not become "91".
        QTest::newRow("a sign") << ""
                                << "+91"
                                << "";
        QTest::newRow("fifteen digits") << "12345678901234"
                                        << "123456789012345"
                                        << "123456789012345";
        // Fifteen digits is the limit. The sixteenth is refused and the fifteen already there are
        // kept.
        QTest::newRow("sixteen digits") << "123456789012345"
                                        << "1234567890123456"
                                        << "123456789012345";
        // Only the digits 0 to 9 count. QChar::isDigit would accept these characters too, so it
        // cannot serve as the test for this field.
        QTest::newRow("other script digits") << ""
                                             << "९८"
                                             << "";
    }
    void phoneField() {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(UsersController::phoneInput(before, typed), kept);
    }

    // Pick → "Upload" → "Clear": the local picture, then the server's record, then nothing.
    void photoFlow() {
        // Goes through the stages in order on one controller, so each check relies on the state
        // that the step before it left behind.
        test::ToastRecorder toasts;
        QTemporaryDir dir;
        const QString picture = dir.filePath("face.png");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        // Writes a real picture file, so that the upload has something to read from the picked
        // path.
        QVERIFY(image.save(picture));
        auto* c = usersWith({});
        QVERIFY(c);
        // Upload before any pick.
        QVERIFY(!test::await(c->uploadImage()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please Select Image First"));
        auto gallery =
            std::make_unique<test::OnePicture>(picture, QStringLiteral("face.jpg"), QStringLiteral("image/jpeg"));
        // Taken before the move, which empties the unique_ptr. The pointer is good while this
        // picker stays installed, that is until `cleanup` installs null.
        const test::OnePicture* picker = gallery.get();
        PicturePicker::install(std::move(gallery));
        test::await(c->pickImage());
        QCOMPARE(picker->asked.size(), 1);
        // The controller asks the picker for a quality of 70, so the reduction is left to the
        // picker.
        QCOMPARE(picker->asked.last().quality, std::optional<int>(70));
        QCOMPARE(c->pickedPhotoPath.value(), picture);
        // A picked picture is not yet the user's photo; hasPhoto turns true only after the upload.
        QVERIFY(!c->hasPhoto());
        // A failed upload keeps the picked picture for another try.
        server().on(kApi + "files", ScriptedAnswer::json(QJsonObject{{"success", false}}), "POST");
        QVERIFY(!test::await(c->uploadImage()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Update Failed"));
        QCOMPARE(c->pickedPhotoPath.value(), picture);
        server().on(kApi + "files",
                    ScriptedAnswer::json(ok(QJsonObject{{"_id", "m-1"}, {"path", "https://cdn.example/face.jpg"}})),
                    "POST");
        QVERIFY(test::await(c->uploadImage()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Image Uploaded Succesfully"));
        // Two uploads have been sent by now, the refused one and this one, hence the last.
        const auto upload = requestsTo("files").last();
        // The body is a multipart form, so the folder record and the name of the file part are
        // searched for in the raw bytes.
        QVERIFY(upload.body.contains(R"({"folder":"kemora_users"})"));
        QVERIFY(upload.body.contains("name=\"theFile\""));
        QVERIFY(c->hasPhoto());
        // The local path is dropped once the server's record takes over, so the two never stand
        // side by side.
        QVERIFY(c->pickedPhotoPath.value().isEmpty());
        // The uploaded picture reaches the user only through the record that the form builds;
        // nothing is saved until that record is sent.
        QCOMPARE(c->formUser().toJson().value("dpImage").toObject().value("path").toString(),
                 QStringLiteral("https://cdn.example/face.jpg"));
        c->clearImage();
        QVERIFY(!c->hasPhoto());
        QVERIFY(c->pickedPhotoPath.value().isEmpty());
        QVERIFY(!c->loading.value());
    }

    // ---- roles and locations ------------------------------------------------------------------

    void roleTexts_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("named") << QJsonValue("Manager") << "Manager";
        // Undefined marks the row where the key is left out altogether, as opposed to a key
        // holding null.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "N/A";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "N/A";
        QTest::newRow("empty") << QJsonValue("") << "N/A";
    }
    void roleTexts() {
        QFETCH(QJsonValue, value);
        QFETCH(QString, shown);
        QJsonObject o{{"_id", "r-1"}};
        // Without this check the difference between the missing and the null row would depend on
        // how insert treats an undefined value.
        if (!value.isUndefined()) o.insert("name", value);
        // Goes through the parsed model, so the three absent forms are checked as the role list
        // gets them: missing, null and empty all end as "N/A".
        QCOMPARE(UserRolesController::shownText(UserRoleModel::fromJson(o).name), shown);
    }

    // Missing parts keep their separators; the small layout breaks the address into lines.
    void locationTexts_data() {
        QTest::addColumn<QJsonObject>("location");
        QTest::addColumn<QString>("large");
        QTest::addColumn<QString>("small");
        QTest::addColumn<QString>("currency");
        // The pin code is a number in the record and is written without any grouping.
        QTest::newRow("whole") << QJsonObject{{"address", QJsonObject{{"buildingNo", "12A"},
                                                                      {"address1", "MG Road"},
                                                                      {"address2", "Ernakulam"},
                                                                      {"landmark", "Near Metro"},
                                                                      {"pincode", 682016}}},
                                              {"currency", QJsonObject{{"name", "Rupee"}, {"symbol", "₹"}}}}
                               << "12A, MG Road, Ernakulam, Near Metro - 682016"
                               << "12A, MG Road,\n Ernakulam,\n Near Metro - 682016"
                               << "Rupee ( ₹ )";
        // The separators are fixed: three commas and a dash give ", , ,  - ", and the currency
        // gives " ( " and " )" with nothing between, hence the two spaces.
        QTest::newRow("no address, no currency") << QJsonObject{} << ", , ,  - "
                                                 << ", ,\n ,\n  - "
                                                 << " (  )";
        // Building number, second address line and landmark are missing, and "MG Road" still
        // stands after the first comma. A currency without a name begins with the blank before the
        // bracket.
        QTest::newRow("some parts") << QJsonObject{{"address",
                                                    QJsonObject{{"address1", "MG Road"}, {"pincode", 682016}}},
                                                   {"currency", QJsonObject{{"symbol", "$"}}}}
                                    << ", MG Road, ,  - 682016"
                                    << ", MG Road,\n ,\n  - 682016"
                                    << " ( $ )";
    }
    void locationTexts() {
        QFETCH(QJsonObject, location);
        QFETCH(QString, large);
        QFETCH(QString, small);
        QFETCH(QString, currency);
        // Both layouts are made from the same parsed record, and the flag is the only difference
        // between the two calls.
        const LocationModel l = LocationModel::fromJson(location);
        QCOMPARE(MyLocationsController::addressText(l, false), large);
        QCOMPARE(MyLocationsController::addressText(l, true), small);
        QCOMPARE(MyLocationsController::currencyText(l), currency);
    }

    // A reload keeps the working location when it is still listed (as the server now has it),
    // else the first becomes the working one; a failed reload changes nothing.
    void locationsReload_data() {
        QTest::addColumn<QString>("working");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("afterName");
        // The state begins with "Old X" under the id "l-b". Seeing the new name afterwards shows
        // that the record was exchanged for the listed one.
        QTest::newRow("B still listed") << "l-b" << 200 << "l-b"
                                        << "Branch B (renamed)";
        QTest::newRow("B gone") << "l-x" << 200 << "l-a"
                                << "Branch A";
        QTest::newRow("none chosen") << "" << 200 << "l-a"
                                     << "Branch A";
        // With status 500 the unlisted "l-x" survives, while the same id with status 200 gives way
        // to the first location.
        QTest::newRow("failed") << "l-x" << 500 << "l-x"
                                << "Old X";
    }
    void locationsReload() {
        QFETCH(QString, working);
        QFETCH(int, status);
        QFETCH(QString, after);
        QFETCH(QString, afterName);
        test::ToastRecorder toasts;
        LocationModel current;
        // An empty column leaves id and name unset and does not store empty texts.
        if (!working.isEmpty()) {
            current.id = working;
            current.name = QStringLiteral("Old X");
        }
        // Must be in place before the controller is put, because the load that begins there
        // decides between keeping this location and taking the first.
        m_state->selectedLocation.set(current);
        const QJsonArray list{QJsonObject{{"_id", "l-a"}, {"name", "Branch A"}},
                              QJsonObject{{"_id", "l-b"}, {"name", "Branch B (renamed)"}}};
        server().on(kApi + "location", ScriptedAnswer::json(status == 200 ? ok(list) : QJsonObject{}, status), "GET");
        auto* c = Registry::instance().put<MyLocationsController>();
        QVERIFY(test::waitUntil([c] { return !c->loading.value(); }));
        QCOMPARE(m_state->selectedLocation.value().id.value_or(QString()), after);
        QCOMPARE(m_state->selectedLocation.value().name.value_or(QString()), afterName);
        // Only a successful load fills these two lists. `locations` is dereferenced, so it must
        // not be read after a failure.
        if (status == 200) {
            QCOMPARE(m_state->business.value().locations->size(), 2);
            QCOMPARE(m_state->allLocations.size(), 2);
        }
    }

    // ---- custom fields ------------------------------------------------------------------------

    void customFieldOwnerKind_data() {
        // The arguments are a list of the page's path and the owner kind. The kind is taken only
        // if the path is this page's and the second entry is a text naming a known kind; otherwise
        // "crmPipeline" is used.
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QString>("ref");
        QTest::newRow("job sheets") << QVariant(QVariantList{"/custom-field-settings", "jobSheet"}) << "jobSheet";
        QTest::newRow("contacts") << QVariant(QVariantList{"/custom-field-settings", "crmContact"}) << "crmContact";
        QTest::newRow("no such kind") << QVariant(QVariantList{"/custom-field-settings", "invoice"}) << "crmPipeline";
        QTest::newRow("not a text") << QVariant(QVariantList{"/custom-field-settings", 2}) << "crmPipeline";
        // A valid kind under another page's path is ignored, so arguments meant for a different
        // page cannot select a tab here.
        QTest::newRow("another page's") << QVariant(QVariantList{"/repair-settings", "jobSheet"}) << "crmPipeline";
        QTest::newRow("none") << QVariant(QVariantList{}) << "crmPipeline";
    }
    void customFieldOwnerKind() {
        QFETCH(QVariant, arguments);
        QFETCH(QString, ref);
        server().on(kApi + "settings/custom-field/get", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        // The arguments are set inside the factory, before the registry has the controller.
        // Setting them after the put would be too late for the first load.
        auto* c = Registry::instance().put<CustomFieldSettingsController>([arguments] {
            auto* c = new CustomFieldSettingsController;
            c->arguments = arguments;
            return c;
        });
        QVERIFY(test::waitUntil([c] { return !c->isLoading.value(); }));
        QCOMPARE(c->selectedRef(), ref);
        // Checks the query as well as the selection, since the list would otherwise show one
        // kind's fields under another kind's tab.
        QCOMPARE(requestsTo("settings/custom-field/get").last().query.queryItemValue("ref"), ref);
    }

    // The grid's cells: numbering from 1, the type's first letter raised, "N/A" for no template.
    void customFieldCells() {
        server().on(
            kApi + "settings/custom-field/get",
            ScriptedAnswer::json(ok(QJsonArray{
                QJsonObject{{"_id", "f-1"}, {"title", "Notes"}, {"type", "textarea"}},
                QJsonObject{{"_id", "f-2"}, {"title", "Source"}, {"type", "SELECT"}, {"template", "Lead Sources"}},
                QJsonObject{{"_id", "f-3"}, {"title", "Blank"}}})),
            "GET");
        auto* c = Registry::instance().put<CustomFieldSettingsController>();
        QVERIFY(test::waitUntil([c] { return c->customFieldList.size() == 3; }));
        QStringList keys;
        for (const GridColumn& col : c->columns) keys << col.key;
        // The cells of a row are matched to the columns by position, so a change in this order
        // needs the same change in rowOf.
        QCOMPARE(keys, (QStringList{"id", "sn", "title", "type", "template", "action"}));
        // The id travels in each row but is not displayed.
        QVERIFY(c->columns.first().hidden);
        const auto cells = [c](int row) {
            QStringList out;
            for (const QVariant& v : c->rowOf(c->customFieldList.at(row), row).cells) out << v.toString();
            return out;
        };
        // Row 0 is shown as number 1. The last cell is empty, as the action column carries no
        // text.
        QCOMPARE(cells(0), (QStringList{"f-1", "1", "Notes", "Textarea", "N/A", ""}));
        // "SELECT" becomes "Select": the first letter is raised and the rest is lowered.
        QCOMPARE(cells(1), (QStringList{"f-2", "2", "Source", "Select", "Lead Sources", ""}));
        // A missing type gives an empty cell, while a missing template gives "N/A".
        QCOMPARE(cells(2), (QStringList{"f-3", "3", "Blank", "", "N/A", ""}));
        // With several words, each is treated by itself, so "LINE" turns into "Line".
        QCOMPARE(CustomFieldSettingsController::typeWords(QStringLiteral("single LINE text")),
                 QStringLiteral("Single Line Text"));
    }

    // A delete that the server takes reloads the list; a refused one keeps it and says so.
    void customFieldDelete_data() {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("deleted") << true;
        QTest::newRow("refused") << false;
    }
    void customFieldDelete() {
        QFETCH(bool, accepted);
        test::ToastRecorder toasts;
        server().on(kApi + "settings/custom-field/get",
                    ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "f-1"}, {"title", "A"}},
                                                       QJsonObject{{"_id", "f-2"}, {"title", "B"}}})),
                    "GET");
        server().on(kApi + "settings/custom-field/delete/f-1",
                    ScriptedAnswer::json(QJsonObject{{"success", accepted}}, accepted ? 200 : 400), "DELETE");
        auto* c = Registry::instance().put<CustomFieldSettingsController>();
        // Waits for the flag too, so the first load is over and the GET count stands at 1 before
        // the delete.
        QVERIFY(test::waitUntil([c] { return c->customFieldList.size() == 2 && !c->isLoading.value(); }));
        QCOMPARE(test::await(c->deleteHandler(c->fieldById("f-1"))), accepted);
        QCOMPARE(requestsTo("settings/custom-field/delete/f-1", "DELETE").size(), 1);
        if (accepted) {
            // The reload follows the delete without being awaited by this test, so the second GET
            // and the end of the loading are waited for.
            QVERIFY(test::waitUntil(
                [&] { return requestsTo("settings/custom-field/get").size() == 2 && !c->isLoading.value(); }));
        } else {
            QVERIFY(toasts.messages().contains("Custom Field Deleting Failed"));
            QCOMPARE(requestsTo("settings/custom-field/get").size(), 1);
        }
    }

    // One option with the label "Silver" and the value "gold" is there from the start. The last
    // column counts the options afterwards, so 1 means refused and 2 means added.
    void optionRules_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("options");
        QTest::newRow("no title") << "  "
                                  << "v"
                                  << "Please Enter Title" << 1;
        QTest::newRow("no value") << "Gold"
                                  << " "
                                  << "Please Enter Value" << 1;
        QTest::newRow("value taken") << "Gold again"
                                     << "gold"
                                     << "Value Already Exists" << 1;
        // Values are compared with their case: "Gold" and "gold" can stand side by side.
        QTest::newRow("other case is another value") << "Gold"
                                                     << "Gold"
                                                     << "" << 2;
        // Blanks are cut only for the test of an empty value. For the comparison the text stays as
        // typed, so "gold " is new and is stored with its blank.
        QTest::newRow("trailing blank is another value") << "Gold"
                                                         << "gold "
                                                         << "" << 2;
        // Only the value has to be unique; two options may carry the same label.
        QTest::newRow("same label, new value") << "Silver"
                                               << "silver"
                                               << "" << 2;
    }
    void optionRules() {
        QFETCH(QString, title);
        QFETCH(QString, value);
        QFETCH(QString, warning);
        QFETCH(int, options);
        test::ToastRecorder toasts;
        auto* c = Registry::instance().put<CreateCustomFieldController>(&CreateCustomFieldBinding::build);
        CustomFieldWidgetModel field;
        field.type = QStringLiteral("select");
        field.options << custom_field_widget_model::OptionModel{QStringLiteral("Silver"), QStringLiteral("gold")};
        c->createCustomFieldDialog(false, field);
        c->optionTitleController.setText(title);
        c->optionValueController.setText(value);
        // The result tells whether the option was added. An empty warning column therefore stands
        // for success here and in the count below.
        QCOMPARE(c->addOption(), warning.isEmpty());
        QCOMPARE(c->customField.value().options.size(), options);
        if (warning.isEmpty()) {
            QVERIFY(toasts.toasts.isEmpty());
            QCOMPARE(c->customField.value().options.last().value.value_or(QString()), value);
            QVERIFY(c->optionTitleController.text.value().isEmpty());
        } else {
            // Compares the whole list, so exactly one warning is shown even where more than one
            // rule could speak.
            QCOMPARE(toasts.messages(), QStringList{warning});
            QCOMPARE(toasts.toasts.last().type, AlertType::warning);
            QCOMPARE(c->optionValueController.text.value(), value);  // kept for a correction
        }
    }

    // Where a save goes, what it sends, and what happens after it.
    void customFieldSave_data() {
        // An empty path means that the save is stopped before any request; method and status are
        // then only fillers, and status 0 counts as not saved.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("templ");
        QTest::addColumn<bool>("pipelineRequires");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        // A new field goes to a path ending in its owner kind, an update to a path ending in the
        // field's id.
        QTest::newRow("add a contact field") << false << "text"
                                             << "" << false << "settings/custom-field/create/crmContact"
                                             << QByteArray("POST") << 200 << "Custom Field Adding Success";
        QTest::newRow("update by id") << true << "number"
                                      << "" << false << "settings/custom-field/update/f-9" << QByteArray("PATCH") << 200
                                      << "Custom Field Updating Success";
        // A select needs options of its own both with the template "Custom" and with no template;
        // this row and the next cover the two.
        QTest::newRow("select without options") << false << "select"
                                                << "Custom" << false << "" << QByteArray() << 0 << "Please Add Option";
        QTest::newRow("select, no template, no options")
            << false << "select"
            << "" << false << "" << QByteArray() << 0 << "Please Add Option";
        // The template "Lead Sources" lifts the need for options. The test does not tick
        // "required" itself, so a true value in the sent body can only come from the pipeline.
        QTest::newRow("lead sources need no options, the pipeline forces the tick")
            << false << "select"
            << "Lead Sources" << true << "settings/custom-field/create/crmContact" << QByteArray("POST") << 200
            << "Custom Field Adding Success";
        QTest::newRow("add refused") << false << "text"
                                     << "" << false << "settings/custom-field/create/crmContact" << QByteArray("POST")
                                     << 400 << "Custom Field Adding Failed";
        QTest::newRow("update refused") << true << "text"
                                        << "" << false << "settings/custom-field/update/f-9" << QByteArray("PATCH")
                                        << 400 << "Custom Field Updating Failed";
    }
    void customFieldSave() {
        QFETCH(bool, edit);
        QFETCH(QString, type);
        QFETCH(QString, templ);
        QFETCH(bool, pipelineRequires);
        QFETCH(QString, path);
        QFETCH(QByteArray, method);
        QFETCH(int, status);
        QFETCH(QString, toast);
        test::ToastRecorder toasts;
        if (!path.isEmpty())
            server().on(kApi + path, ScriptedAnswer::json(QJsonObject{{"success", status == 200}}, status), method);
        auto* c = Registry::instance().put<CreateCustomFieldController>(&CreateCustomFieldBinding::build);
        // Turns null when the controller is destroyed. After a successful save `c` may no longer
        // be used, while after a failed one this pointer proves that it is still there.
        QPointer<CreateCustomFieldController> alive(c);
        CustomFieldWidgetModel field;
        if (edit) field.id = QStringLiteral("f-9");
        field.ref = QStringLiteral("crmContact");
        field.sortIndex = 4;
        int reloads = 0, closed = 0;
        // Counts how often the opener is told to reload.
        CreateCustomFieldController::Extras extras{.callBack = [&reloads] { ++reloads; }};
        if (pipelineRequires) {
            PipeLineModel p;
            p.isLeadSourceRequired = true;
            extras.pipeLine = p;
        }
        c->createCustomFieldDialog(edit, field, extras);
        c->closeDialog = [&closed] { ++closed; };
        c->labelController.setText("Warranty");
        c->setType(type);
        // Skipped for an empty column, so that the field keeps no template at all instead of being
        // given an empty one.
        if (!templ.isEmpty()) c->setTemplate(templ);
        c->setUnique(true);
        const bool saved = test::await(c->saveHandler());
        // Both 400 and the filler 0 must give false.
        QCOMPARE(saved, status == 200);
        QCOMPARE(toasts.messages().last(), toast);
        if (path.isEmpty()) {
            // Looks at every request the server has seen, so no request to some other path can
            // slip by.
            QVERIFY(m_server->requests.isEmpty());
        } else {
            const auto sent = requestsTo(path, method);
            QCOMPARE(sent.size(), 1);
            const QJsonObject body = sent.first().json().toObject();
            QCOMPARE(body.value("title").toString(), QStringLiteral("Warranty"));
            QCOMPARE(body.value("type").toString(), type);
            QCOMPARE(body.value("ref").toString(), QStringLiteral("crmContact"));
            // The sort index comes from the opened field and no control changes it here; losing it
            // would move the field in the list.
            QCOMPARE(body.value("sortIndex").toInt(), 4);
            QCOMPARE(body.value("isUnique").toBool(), true);
            // Holds in both directions: ticked when the pipeline asks for it, and not ticked
            // otherwise.
            QCOMPARE(body.value("isRequired").toBool(), pipelineRequires);
        }
        if (saved) {
            // Reset, closed, unregistered, then the opener reloads.
            QCOMPARE(closed, 1);
            QCOMPARE(reloads, 1);
            // The registry no longer knows the controller, so the next opening builds a new one.
            // Nothing in this branch reads `c`.
            QVERIFY(!Registry::instance().isRegistered<CreateCustomFieldController>());
        } else {
            // The dialog stays with what was typed; the opener is not told.
            QCOMPARE(closed, 0);
            QCOMPARE(reloads, 0);
            QVERIFY(alive);
            QCOMPARE(c->labelController.text.value(), QStringLiteral("Warranty"));
            QCOMPARE(c->customField.value().type.value_or(QString()), type);
            QCOMPARE(c->isEdit.value(), edit);
            QVERIFY(Registry::instance().isRegistered<CreateCustomFieldController>());
        }
    }

    // The editor works on a copy: ticks, type and options changed and then cancelled leave the
    // listed field as the server sent it.
    void customFieldCancelLeavesTheList() {
        server().on(kApi + "settings/custom-field/get",
                    ScriptedAnswer::json(ok(QJsonArray{
                        QJsonObject{{"_id", "f-1"},
                                    {"title", "Colour"},
                                    {"type", "select"},
                                    {"options", QJsonArray{QJsonObject{{"label", "Red"}, {"value", "red"}}}}}})),
                    "GET");
        auto* list = Registry::instance().put<CustomFieldSettingsController>();
        QVERIFY(test::waitUntil([list] { return list->customFieldList.size() == 1; }));
        // A snapshot as JSON takes in the nested options too, which a comparison of single fields
        // could miss.
        const QJsonObject before = list->customFieldList.at(0).toJson();
        auto* c = Registry::instance().put<CreateCustomFieldController>(&CreateCustomFieldBinding::build);
        c->createCustomFieldDialog(true, list->customFieldList.at(0));
        c->setType("text");
        c->setRequired(true);
        c->optionTitleController.setText("Blue");
        c->optionValueController.setText("blue");
        QVERIFY(c->addOption());
        // Index 0 is "Red", the option the server sent, so the change reaches into the original
        // list's content and not only into the added one.
        c->removeOption(0);
        c->cancel();
        QCOMPARE(list->customFieldList.at(0).toJson(), before);
        // After a cancel the editor holds an empty field, equal to a newly made one.
        QCOMPARE(c->customField.value().toJson(), CustomFieldWidgetModel{}.toJson());
        QVERIFY(c->labelController.text.value().isEmpty());
        // Cancelling keeps the controller registered, unlike a successful save, which removes it.
        QVERIFY(Registry::instance().isRegistered<CreateCustomFieldController>());
    }

    // ---- business registration ----------------------------------------------------------------

    void registrationPersonalStep_data() {
        QTest::addColumn<QStringList>("fields");  // email, name, password, confirm
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("toasts");
        // Passwords are compared with their case, so "Secret1" and "secret1" differ and the step
        // stays at 0.
        QTest::newRow("passwords differ in case")
            << QStringList{"a@b.in", "Asha", "Secret1", "secret1"} << 0 << QStringList{"Both Passwords should be same"};
        // Equal but empty passwords pass the comparison, yet the step does not advance, and no
        // toast is shown for empty fields.
        QTest::newRow("empty, equal passwords") << QStringList{"", "", "", ""} << 0 << QStringList{};
        QTest::newRow("one field empty") << QStringList{"a@b.in", "", "Secret1", "Secret1"} << 0 << QStringList{};
        QTest::newRow("complete") << QStringList{"a@b.in", "Asha", "Secret1", "Secret1"} << 1 << QStringList{};
    }
    void registrationPersonalStep() {
        QFETCH(QStringList, fields);
        QFETCH(int, step);
        QFETCH(QStringList, toasts);
        test::ToastRecorder recorder;
        // The controller asks for the currencies when it is put, so an answer has to be ready
        // although this test does not use the list.
        server().on(kApi + "currency/all", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        auto* c = Registry::instance().put<BusinessRegistrationController>();
        c->emailController.setText(fields.at(0));
        c->fullNameController.setText(fields.at(1));
        c->passwordController.setText(fields.at(2));
        c->confirmPasswordController.setText(fields.at(3));
        c->nextHandler();
        QCOMPARE(c->currentStep.value(), step);
        QCOMPARE(recorder.messages(), toasts);
        // Leaving the personal step sends nothing; the registration goes out from the business
        // step.
        QVERIFY(requestsTo("app/register").isEmpty());
    }

    // The body: three members, each a JSON text of its record.
    void registrationBody_data() {
        QTest::addColumn<QString>("pincode");
        QTest::addColumn<QJsonValue>("sentPincode");
        QTest::newRow("pin code") << "682016" << QJsonValue(682016);
        // An empty pin code is sent as null and not as 0 or an empty text.
        QTest::newRow("no pin code") << "" << QJsonValue(QJsonValue::Null);
    }
    void registrationBody() {
        QFETCH(QString, pincode);
        QFETCH(QJsonValue, sentPincode);
        test::ToastRecorder toasts;
        server().on(kApi + "currency/all",
                    ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "cur-inr"}, {"name", "Rupee"}}})), "GET");
        server().on(kApi + "app/register", ScriptedAnswer::json(ok(QJsonObject{})), "POST");
        auto* c = Registry::instance().put<BusinessRegistrationController>();
        // Waits until the currency list is in, so that the id chosen below belongs to a listed
        // currency.
        QVERIFY(test::waitUntil([c] { return c->currencies.size() == 1; }));
        c->emailController.setText("owner@shop.in");
        c->fullNameController.setText("Asha");
        c->passwordController.setText("S3cret!");
        c->confirmPasswordController.setText("S3cret!");
        // The first call only moves from step 0 to step 1; the second, after the business form is
        // filled, sends the registration.
        c->nextHandler();
        QCOMPARE(c->currentStep.value(), 1);
        c->businessNameController.setText("Asha Stores");
        c->gstController.setText("32ABCDE1234F1Z5");
        c->currencyController.setText("cur-inr");
        c->addressController.setText("MG Road");
        c->landmarkController.setText("Metro");
        c->countryController.setText("India");
        // Only the code is given. The name "Kerala" in the body is looked up from it.
        c->chooseState("32");
        c->pincodeController.setText(pincode);
        c->nextHandler();
        // Step 2 is reached only after the server has accepted, so the wait covers the answer as
        // well as the request.
        QVERIFY(test::waitUntil([&] { return !requestsTo("app/register").isEmpty() && c->currentStep.value() == 2; }));
        const QJsonObject body = requestsTo("app/register").first().json().toObject();
        // QJsonObject returns its keys in sorted order, so the expected list is alphabetical.
        QCOMPARE(body.keys(), (QStringList{"businessData", "locationData", "userData"}));
        for (const QJsonValue& member : body) QVERIFY(member.isString());
        // Each member is a text that holds JSON, so it has to be parsed a second time before its
        // values can be read.
        const QJsonObject business = QJsonDocument::fromJson(body.value("businessData").toString().toUtf8()).object();
        const QJsonObject location = QJsonDocument::fromJson(body.value("locationData").toString().toUtf8()).object();
        const QJsonObject user = QJsonDocument::fromJson(body.value("userData").toString().toUtf8()).object();
        QCOMPARE(business.value("name").toString(), QStringLiteral("Asha Stores"));
        // The mail typed in the personal step also becomes the business's mail.
        QCOMPARE(business.value("mailId").toString(), QStringLiteral("owner@shop.in"));
        QCOMPARE(business.value("gstin").toString(), QStringLiteral("32ABCDE1234F1Z5"));
        // No form field gives this number; it is the signed-in administrator's phone. It is read
        // as a 64-bit value because 9000000050 does not fit into an int.
        QCOMPARE(business.value("contactNo").toVariant().toLongLong(), 9000000050LL);
        QCOMPARE(location.value("contactNo").toVariant().toLongLong(), 9000000050LL);
        QCOMPARE(location.value("taxNo").toString(), QStringLiteral("32ABCDE1234F1Z5"));
        QCOMPARE(location.value("currency").toObject().value("_id").toString(), QStringLiteral("cur-inr"));
        const QJsonObject address = location.value("address").toObject();
        QCOMPARE(address.value("address1").toString(), QStringLiteral("MG Road"));
        // The unfilled address parts differ: the second line is an empty text, the building number
        // is null.
        QCOMPARE(address.value("address2"), QJsonValue(""));
        QVERIFY(address.value("buildingNo").isNull());
        QCOMPARE(address.value("landmark").toString(), QStringLiteral("Metro"));
        QCOMPARE(address.value("State").toString(), QStringLiteral("Kerala"));
        QCOMPARE(address.value("stateCode").toString(), QStringLiteral("32"));
        QCOMPARE(address.value("Country").toString(), QStringLiteral("India"));
        QCOMPARE(address.value("pincode"), sentPincode);
        QCOMPARE(user.value("name").toString(), QStringLiteral("Asha"));
        QCOMPARE(user.value("password").toString(), QStringLiteral("S3cret!"));
        // The phone goes into the business and location records only, and the user record sends it
        // as null.
        QVERIFY(user.value("phone").isNull());
        QCOMPARE(user.value("permissions"), QJsonValue(QJsonArray{}));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Your Registration Has Been Approved"));
        QVERIFY(!c->isLoading.value());
    }

    // After a refusal the step stays on the business form and "Submit" sends again.
    void registrationRetry() {
        test::ToastRecorder toasts;
        server().on(kApi + "currency/all", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        // Counts the registrations that reach the server and also picks the answer: the first is
        // refused, later ones are accepted.
        int calls = 0;
        server().on(
            kApi + "app/register",
            [&calls](const test::RecordedRequest&) {
                // The count is raised before the comparison, so the first request sees 1.
                return ++calls == 1 ? ScriptedAnswer::json(QJsonObject{{"response", "Mail taken"}}, 400)
                                    : ScriptedAnswer::json(ok(QJsonObject{}));
            },
            "POST");
        auto* c = Registry::instance().put<BusinessRegistrationController>();
        // Jumps straight to the business step. Name and currency are enough to pass it, as the
        // request below shows.
        c->currentStep.set(1);
        c->businessNameController.setText("Asha Stores");
        c->currencyController.setText("cur-inr");
        c->nextHandler();
        // The count alone would be reached before the answer is handled; the fallen flag shows
        // that the refusal has been dealt with.
        QVERIFY(test::waitUntil([&] { return calls == 1 && !c->isLoading.value(); }));
        QVERIFY(toasts.messages().contains("Registration Failed"));
        QCOMPARE(c->currentStep.value(), 1);
        // Pressed again without touching the form, so the typed values must have outlived the
        // refusal.
        c->nextHandler();
        QVERIFY(test::waitUntil([&] { return calls == 2 && c->currentStep.value() == 2; }));
        // While one runs, another press only asks to wait.
        c->isLoading.set(true);
        // The flag is raised by hand to stand for a running registration. The handler returns
        // false at once and the count stays at 2.
        QVERIFY(!test::await(c->registerHandler()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please wait!"));
        QCOMPARE(calls, 2);
    }

    // Currencies that cannot be loaded: the support text, and the business step cannot pass.
    void registrationWithoutCurrencies() {
        test::ToastRecorder toasts;
        server().on(kApi + "currency/all", ScriptedAnswer::json(QJsonObject{}, 500), "GET");
        auto* c = Registry::instance().put<BusinessRegistrationController>();
        // The number in the toast is part of a fixed text and not the server's status, which is
        // 500 here.
        QVERIFY(test::waitUntil([&] { return toasts.messages().contains("ERCRLF:400, Please contact support"); }));
        c->currentStep.set(1);
        c->businessNameController.setText("Asha Stores");
        // The business name is filled and registrationRetry passes with a name and a currency, so
        // the missing currency is what stops this step.
        QVERIFY(!c->validationHandler(1));
        QVERIFY(requestsTo("app/register").isEmpty());
    }
};

KEMORA_TEST_MAIN(TestUsersAdmin)
}  // namespace tst_users_admin
#include "tst_users_admin.moc"
