// The users, roles and custom fields without a window, against a loopback server: the users list
// (checklist item, search), the lists' latest answer only, the user form (the JSON record sent, the
// photo, failures), the roles' texts, and custom fields (owner kind from the arguments, cells,
// delete, the editor's copy and its option rules).
#include "app/modules/administration/user_roles/controllers/user_roles_controller.h"
#include "tests/app/modules/administration/kit/users_admin_fixture.h"
#include "tests/support/test_main.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace tst_users_and_roles {

using namespace kemora;
using namespace kemora::test::users_admin;

// Calls the users, roles and custom field controllers directly and checks them from both sides:
// the state and toasts they end with, and the requests the loopback server recorded. Most tests
// script an answer for a path, start or await a controller's work, then compare. The answer has to
// be scripted before the work starts, and putting the custom field list controller in the registry
// already starts its first load. Data rows carry the expected values, so one body covers success
// and refusal. The overlap test uses a server of its own that holds each request until told to
// answer.
class TestUsersAndRoles : public test::users_admin::UsersAdminTest {
    Q_OBJECT

private Q_SLOTS:
    // A load marks "Users Master" completed and replaces the list; a failed one marks it "error"
    // and keeps the old list. Either way the loading flag comes down.
    void usersLoad_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("checklist");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("answer") << 200 << "completed" << QStringList{"Ravi", "Meera"};
        // "Old" is the one user the test loads before this answer, so finding it afterwards shows
        // that the failed load did not empty the list.
        QTest::newRow("refused") << 500 << "error" << QStringList{"Old"};
    }
    void usersLoad() {
        QFETCH(int, status);
        QFETCH(QString, checklist);
        QFETCH(QStringList, names);
        test::ToastRecorder toasts;
        auto* c = usersWith({userJson("u-0", "Old", "9000")});
        QVERIFY(c);
        // The first load has already marked the item completed. The refused row therefore has to
        // change it from "completed" to "error", and cannot pass on a status that was never
        // touched.
        QCOMPARE(checklistStatus("Users Master"), QStringLiteral("completed"));
        server().on(kApi + "user",
                    ScriptedAnswer::json(
                        status == 200 ? ok(QJsonArray{userJson("u-1", "Ravi", "98"), userJson("u-2", "Meera", "97")})
                                      : QJsonObject{{"response", "Server down"}},
                        status),
                    "GET");
        test::await(c->getUsers());
        QCOMPARE(checklistStatus("Users Master"), checklist);
        QStringList shown;
        for (const UserModel& u : c->users) shown << u.name.value_or(QString());
        QCOMPARE(shown, names);
        QVERIFY(!c->loading.value());
        // The server's own "response" text reaches the user as a toast: the 500 row must show
        // "Server down", the 200 row must not.
        QCOMPARE(toasts.messages().contains("Server down"), status != 200);
    }

    // The search narrows by name or phone, ignoring case; blank shows every user.
    void usersSearch_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        // Matches anywhere in the number: "98" starts 9847012345 and 9898989898 but does not occur
        // in 7012345678, so Ravi Kumar and Anu stay, in list order.
        QTest::newRow("phone digits") << "98" << QStringList{"Ravi Kumar", "Anu"};
        QTest::newRow("name, other case") << "ravi" << QStringList{"Ravi Kumar"};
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
        // The result is read straight after the text is set, with no wait between, so the
        // narrowing has to work on the users already loaded and not on a new request.
        QStringList shown;
        for (const UserModel& u : c->shownUsers()) shown << u.name.value_or(QString());
        QCOMPARE(shown, names);
    }

    // Overlapping loads: only the latest answer is applied, whichever arrives first, and only it
    // clears the loading flag.
    void latestAnswerOnly_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("staleFirst");
        // Three kinds in two answer orders give six rows. The kind picks the controller in the
        // test body and has to match the strings compared there; an unknown one would fall into
        // the custom fields branch.
        for (const char* kind : {"users", "roles", "custom fields"}) {
            QTest::addRow("%s, older answer first", kind) << kind << true;
            QTest::addRow("%s, older answer last", kind) << kind << false;
        }
    }
    void latestAnswerOnly() {
        QFETCH(QString, kind);
        QFETCH(bool, staleFirst);
        HeldServer held;
        installation::setApiBaseUrl(held.server.origin() + "/api/v1");
        // The three lambdas below capture a bare pointer to the controller, and this owner keeps
        // it alive for them. They hide the differences between the controllers, so the overlap
        // itself is written once for all three kinds.
        std::unique_ptr<Controller> owner;
        std::function<QCoro::Task<>()> load;
        std::function<QString()> shown;
        std::function<bool()> loading;
        if (kind == "users") {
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
            // Made with new and not put in the registry, so the two loads started below are the
            // only requests the held server sees.
            auto* c = new CustomFieldSettingsController;
            owner.reset(c);
            c->getTableHead();
            // The first load is of the first tab; the tab changes while it runs.
            load = [c] {
                // A QCoro task runs at once up to its first wait, so the first request is built
                // while the first tab is still selected. Moving to index 2 right after must not
                // alter it: the first request asks for crmPipeline, the second for jobSheet.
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
        // Waiting for the first request to arrive before starting the second load fixes their
        // order, so index 0 is the older request and index 1 the latest in every row.
        QVERIFY(test::waitUntil([&] { return held.lines.size() == 1; }));
        auto latest = load();
        QVERIFY(test::waitUntil([&] { return held.lines.size() == 2; }));
        if (kind == "custom fields") {
            QVERIFY(held.lines.at(0).contains("ref=crmPipeline"));
            QVERIFY(held.lines.at(1).contains("ref=jobSheet"));
        }
        // Each record carries both a name and a title, because users and roles are read by name
        // and custom fields by title; one body then serves all kinds.
        const QJsonObject olderBody = ok(QJsonArray{QJsonObject{{"_id", "a"}, {"name", "Older"}, {"title", "Older"}}});
        const QJsonObject latestBody =
            ok(QJsonArray{QJsonObject{{"_id", "b"}, {"name", "Latest"}, {"title", "Latest"}}});
        if (staleFirst) {
            held.answer(0, olderBody);
            test::await(std::move(older));
            // The older answer is dropped even though nothing newer is there yet, so the list
            // stays empty instead of briefly showing "Older".
            QCOMPARE(shown(), QString());
            QVERIFY(loading());  // the latest load still runs
            held.answer(1, latestBody);
            test::await(std::move(latest));
        } else {
            held.answer(1, latestBody);
            test::await(std::move(latest));
            // The latest answer ends the loading state although the older request is still open.
            // When that one is answered below, it must neither replace "Latest" nor raise the flag
            // again.
            QVERIFY(!loading());
            held.answer(0, olderBody);
            test::await(std::move(older));
        }
        QCOMPARE(shown(), QStringLiteral("Latest"));
        QVERIFY(!loading());
    }

    void userRecordSent_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QJsonObject>("expected");
        QTest::addColumn<QString>("toast");
        // expectedUser gives the full record of an untouched form with the listed keys replaced,
        // so each row names just what differs. The phone is a JSON number, not text, which is why
        // "007" in the next row is sent as 7.
        QTest::newRow("new user with only a phone")
            << "phone only" << QByteArray("POST") << expectedUser({{"phone", 9847012345LL}})
            << "User Added succesfully";
        QTest::newRow("leading zeros dropped")
            << "007" << QByteArray("POST") << expectedUser({{"phone", 7}}) << "User Added succesfully";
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
    void userRecordSent() {
        QFETCH(QString, scenario);
        QFETCH(QByteArray, method);
        QFETCH(QJsonObject, expected);
        QFETCH(QString, toast);
        test::ToastRecorder toasts;
        auto* c = usersWith({});
        QVERIFY(c);
        server().on(kApi + "user", ScriptedAnswer::json(ok(QJsonObject{})), method);
        int closed = 0;
        // The controller closes its dialog through this callback. Counting the calls shows a save
        // that closes twice as well as one that does not close.
        c->closeDialog = [&closed] { ++closed; };
        // Search text is set beforehand so that the check for an empty search after the save has
        // something to prove.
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
            // Fills the form from a stored user and switches to edit mode, which makes the save a
            // PATCH carrying the user's id. The password field stays blank, as the next check
            // confirms.
            c->editModeEnableHandller(UserModel::fromJson(stored));
            QCOMPARE(c->passwordController.text.value(), QString());
            QCOMPARE(c->selectedLocations.size(), 3);
            // Index 1 is l-2, so l-1 and l-3 remain and their order must be kept in the request.
            c->selectedLocations.removeAt(1);  // the picker's untick of "Calicut"
        }
        QVERIFY(test::await(c->addUserHandler()));
        // Filtering by method keeps the list's GET requests on the same path out of the count.
        const auto sent = requestsTo("user", method);
        QCOMPARE(sent.size(), 1);
        QJsonObject body = sent.first().json().toObject();
        // Locations: the ids in order, every other key of each null.
        QJsonArray ids;
        for (const QJsonValue& l : body.value("locations").toArray()) {
            QJsonObject o = l.toObject();
            // take removes the id from the copy and returns it, so the loop after it sees just the
            // other keys. A location sent as "_id": "l-1" with a null name becomes "l-1"; any
            // other key with a value fails the row.
            ids << o.take("_id");
            for (const QJsonValue& v : o) QVERIFY(v.isNull());
        }
        body.insert("locations", ids);
        // The edit row names just the role's _id, and that small object stands in place of the
        // whole default role. The default role is therefore taken from a fresh record and the
        // row's keys are laid over it, so the comparison still covers every key of the role.
        QJsonObject expectedRole = expectedUser({}).value("role").toObject();
        const QJsonObject roleOver = expected.value("role").toObject();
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
        // The reload may still be running when the save returns, hence the wait. Two GETs are
        // expected: the load made by usersWith and the one after the save.
        QVERIFY(test::waitUntil([&] { return requestsTo("user", "GET").size() == 2 && !c->loading.value(); }));
    }

    // Nothing leaves without a phone; a refused save keeps the dialog and everything typed.
    void userSaveRefused_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("requests");
        // No request at all is expected here: the missing phone is found before anything is sent,
        // so the scripted 400 is not reached.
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
        // The refusal is scripted for the method the row should use, POST when adding and PATCH
        // when editing. The last toast is the form's own text, not the server's "Duplicate phone".
        server().on(kApi + "user", ScriptedAnswer::json(QJsonObject{{"response", "Duplicate phone"}}, 400),
                    edit ? "PATCH" : "POST");
        int closed = 0;
        c->closeDialog = [&closed] { ++closed; };
        c->isEdit.set(edit);
        c->nameController.setText("Meera");
        c->phoneController.setText(phone);
        c->selectedRoleId.set("role-1");
        QVERIFY(!test::await(c->addUserHandler()));
        QCOMPARE(toasts.messages().last(), toast);
        QCOMPARE(requestsTo("user", edit ? "PATCH" : "POST").size(), requests);
        QCOMPARE(closed, 0);
        QCOMPARE(c->nameController.text.value(), QStringLiteral("Meera"));
        QCOMPARE(c->selectedRoleId.value(), QStringLiteral("role-1"));
        // The mode has to survive the refusal as well as the fields: if an edit fell back to
        // adding, the next try would create a user instead of updating one.
        QCOMPARE(c->isEdit.value(), edit);
        QVERIFY(!c->loading.value());
    }

    // Each row gives the text before a keystroke, the text after it, and what the field keeps. A
    // change is taken whole or refused whole, with nothing stripped: "+91" typed into an empty
    // field leaves it empty and not "91". Up to fifteen digits are accepted, and just 0 to 9
    // count, so Devanagari digits are refused too.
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
        QTest::newRow("a sign") << ""
                                << "+91"
                                << "";
        QTest::newRow("fifteen digits") << "12345678901234"
                                        << "123456789012345"
                                        << "123456789012345";
        QTest::newRow("sixteen digits") << "123456789012345"
                                        << "1234567890123456"
                                        << "123456789012345";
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
        test::ToastRecorder toasts;
        QTemporaryDir dir;
        const QString picture = dir.filePath("face.png");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        auto* c = usersWith({});
        QVERIFY(c);
        // Upload before any pick.
        QVERIFY(!test::await(c->uploadImage()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please Select Image First"));
        auto gallery =
            std::make_unique<test::OnePicture>(picture, QStringLiteral("face.jpg"), QStringLiteral("image/jpeg"));
        // Installing the picker hands over its ownership, so a plain pointer is kept to read what
        // it was asked. It is valid as long as that picker stays installed.
        const test::OnePicture* picker = gallery.get();
        PicturePicker::install(std::move(gallery));
        test::await(c->pickImage());
        QCOMPARE(picker->asked.size(), 1);
        QCOMPARE(picker->asked.last().quality, std::optional<int>(70));
        QCOMPARE(c->pickedPhotoPath.value(), picture);
        // A picked picture is not yet the user's photo: hasPhoto turns true once the server has
        // stored it, and until then just the local path is set.
        QVERIFY(!c->hasPhoto());
        // A failed upload keeps the picked picture for another try.
        server().on(kApi + "files", ScriptedAnswer::json(QJsonObject{{"success", false}}), "POST");
        QVERIFY(!test::await(c->uploadImage()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Update Failed"));
        QCOMPARE(c->pickedPhotoPath.value(), picture);
        // Scripting the same path again replaces the failing answer. The second try goes through
        // without a new pick because the failed one left the path in place.
        server().on(kApi + "files",
                    ScriptedAnswer::json(ok(QJsonObject{{"_id", "m-1"}, {"path", "https://cdn.example/face.jpg"}})),
                    "POST");
        QVERIFY(test::await(c->uploadImage()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Image Uploaded Succesfully"));
        // The failed try was recorded as well, so the last request is the one that succeeded.
        const auto upload = requestsTo("files").last();
        // The upload is a form with two parts that matter here: a JSON text naming the folder and
        // the picture under the field name "theFile".
        QVERIFY(upload.body.contains(R"({"folder":"kemora_users"})"));
        QVERIFY(upload.body.contains("name=\"theFile\""));
        QVERIFY(c->hasPhoto());
        QVERIFY(c->pickedPhotoPath.value().isEmpty());
        // The record the server returned for the file becomes the user's dpImage, so a later save
        // of the form carries it along.
        QCOMPARE(c->formUser().toJson().value("dpImage").toObject().value("path").toString(),
                 QStringLiteral("https://cdn.example/face.jpg"));
        c->clearImage();
        QVERIFY(!c->hasPhoto());
        QVERIFY(c->pickedPhotoPath.value().isEmpty());
        QVERIFY(!c->loading.value());
    }

    // A role without a usable name is shown as "N/A". Undefined stands for a record with no name
    // key, which the test builds by leaving the key out; null and the empty string are put in as
    // they are.
    void roleTexts_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("named") << QJsonValue("Manager") << "Manager";
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "N/A";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "N/A";
        QTest::newRow("empty") << QJsonValue("") << "N/A";
    }
    void roleTexts() {
        QFETCH(QJsonValue, value);
        QFETCH(QString, shown);
        QJsonObject o{{"_id", "r-1"}};
        if (!value.isUndefined()) o.insert("name", value);
        QCOMPARE(UserRolesController::shownText(UserRoleModel::fromJson(o).name), shown);
    }

    // The arguments are a list of the page's own route and the owner kind. The kind is used if the
    // route matches and the second entry is a text naming a known kind; otherwise the page falls
    // back to crmPipeline. A valid "jobSheet" sent for "/repair-settings" is thus ignored.
    void customFieldOwnerKind_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QString>("ref");
        QTest::newRow("job sheets") << QVariant(QVariantList{"/custom-field-settings", "jobSheet"}) << "jobSheet";
        QTest::newRow("contacts") << QVariant(QVariantList{"/custom-field-settings", "crmContact"}) << "crmContact";
        QTest::newRow("no such kind") << QVariant(QVariantList{"/custom-field-settings", "invoice"}) << "crmPipeline";
        QTest::newRow("not a text") << QVariant(QVariantList{"/custom-field-settings", 2}) << "crmPipeline";
        QTest::newRow("another page's") << QVariant(QVariantList{"/repair-settings", "jobSheet"}) << "crmPipeline";
        QTest::newRow("none") << QVariant(QVariantList{}) << "crmPipeline";
    }
    void customFieldOwnerKind() {
        QFETCH(QVariant, arguments);
        QFETCH(QString, ref);
        server().on(kApi + "settings/custom-field/get", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        // The factory sets the arguments before the registry starts the controller, so the very
        // first request already carries the right kind. Set after put, they would come too late
        // for that load.
        auto* c = Registry::instance().put<CustomFieldSettingsController>([arguments] {
            auto* c = new CustomFieldSettingsController;
            c->arguments = arguments;
            return c;
        });
        QVERIFY(test::waitUntil([c] { return !c->isLoading.value(); }));
        QCOMPARE(c->selectedRef(), ref);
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
        QCOMPARE(keys, (QStringList{"id", "sn", "title", "type", "template", "action"}));
        QVERIFY(c->columns.first().hidden);
        // Turns a row into plain texts in column order. The row index counts from 0, while the
        // number shown counts from 1.
        const auto cells = [c](int row) {
            QStringList out;
            for (const QVariant& v : c->rowOf(c->customFieldList.at(row), row).cells) out << v.toString();
            return out;
        };
        QCOMPARE(cells(0), (QStringList{"f-1", "1", "Notes", "Textarea", "N/A", ""}));
        QCOMPARE(cells(1), (QStringList{"f-2", "2", "Source", "Select", "Lead Sources", ""}));
        // A field without a type gives an empty cell, whereas one without a template gives "N/A".
        // The last cell, under "action", holds no text in any of these rows.
        QCOMPARE(cells(2), (QStringList{"f-3", "3", "Blank", "", "N/A", ""}));
        // The rest of each word is lowered as well, so "LINE" becomes "Line" and, in the grid
        // above, "SELECT" becomes "Select".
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
        // Both conditions matter: the first load must be completely finished before the delete, so
        // that the GET counts below start from exactly one.
        QVERIFY(test::waitUntil([c] { return c->customFieldList.size() == 2 && !c->isLoading.value(); }));
        QCOMPARE(test::await(c->deleteHandler(c->fieldById("f-1"))), accepted);
        QCOMPARE(requestsTo("settings/custom-field/delete/f-1", "DELETE").size(), 1);
        if (accepted) {
            // The scripted list still holds both fields after the delete, so the reload is
            // recognised by a second GET and not by a shorter list.
            QVERIFY(test::waitUntil(
                [&] { return requestsTo("settings/custom-field/get").size() == 2 && !c->isLoading.value(); }));
        } else {
            QVERIFY(toasts.messages().contains("Custom Field Deleting Failed"));
            QCOMPARE(requestsTo("settings/custom-field/get").size(), 1);
        }
    }

    // The form starts with one option, labelled "Silver" with the value "gold", so 1 in the last
    // column means nothing was added and 2 means the new one was. A title or value of blanks
    // counts as missing. Values are compared exactly, so "Gold" and "gold " are both new beside
    // "gold", while labels may repeat.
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
        QTest::newRow("other case is another value") << "Gold"
                                                     << "Gold"
                                                     << "" << 2;
        QTest::newRow("trailing blank is another value") << "Gold"
                                                         << "gold "
                                                         << "" << 2;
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
        // addOption tells by its result whether the option went in; an empty warning in the row
        // stands for success.
        QCOMPARE(c->addOption(), warning.isEmpty());
        QCOMPARE(c->customField.value().options.size(), options);
        if (warning.isEmpty()) {
            // An accepted option is silent, is stored with its value untrimmed, and clears the
            // title input for the next one.
            QVERIFY(toasts.toasts.isEmpty());
            QCOMPARE(c->customField.value().options.last().value.value_or(QString()), value);
            QVERIFY(c->optionTitleController.text.value().isEmpty());
        } else {
            QCOMPARE(toasts.messages(), QStringList{warning});
            QCOMPARE(toasts.toasts.last().type, AlertType::warning);
            QCOMPARE(c->optionValueController.text.value(), value);  // kept for a correction
        }
    }

    // Where a save goes, what it sends, and what happens after it.
    void customFieldSave_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("templ");
        QTest::addColumn<bool>("pipelineRequires");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        // Adding posts to a path ending in the owner kind, updating to one ending in the field's
        // id. A row with an empty path expects no request; its status 0 is not 200, so the save is
        // expected to fail.
        QTest::newRow("add a contact field") << false << "text"
                                             << "" << false << "settings/custom-field/create/crmContact"
                                             << QByteArray("POST") << 200 << "Custom Field Adding Success";
        QTest::newRow("update by id") << true << "number"
                                      << "" << false << "settings/custom-field/update/f-9" << QByteArray("PATCH") << 200
                                      << "Custom Field Updating Success";
        // A select needs at least one option, both with the "Custom" template and with none
        // chosen. "Lead Sources" further down is accepted without options.
        QTest::newRow("select without options") << false << "select"
                                                << "Custom" << false << "" << QByteArray() << 0 << "Please Add Option";
        QTest::newRow("select, no template, no options")
            << false << "select"
            << "" << false << "" << QByteArray() << 0 << "Please Add Option";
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
        // Turns null if the controller is deleted. The refused branch checks it before reading the
        // controller again; after a success the controller is not touched any more, since the save
        // has taken it out of the registry.
        QPointer<CreateCustomFieldController> alive(c);
        CustomFieldWidgetModel field;
        if (edit) field.id = QStringLiteral("f-9");
        field.ref = QStringLiteral("crmContact");
        field.sortIndex = 4;
        int reloads = 0, closed = 0;
        // The opener's callback, counted to show that the opener is told once after a success and
        // not at all after a refusal.
        CreateCustomFieldController::Extras extras{.callBack = [&reloads] { ++reloads; }};
        if (pipelineRequires) {
            PipeLineModel p;
            // The test does not tick "required" itself, so a true isRequired in the request can
            // come just from this pipeline setting.
            p.isLeadSourceRequired = true;
            extras.pipeLine = p;
        }
        // The dialog is opened on the field first and filled in afterwards. The ref and the sort
        // index have no input here; they must travel from the field through to the request
        // unchanged.
        c->createCustomFieldDialog(edit, field, extras);
        c->closeDialog = [&closed] { ++closed; };
        c->labelController.setText("Warranty");
        c->setType(type);
        if (!templ.isEmpty()) c->setTemplate(templ);
        c->setUnique(true);
        const bool saved = test::await(c->saveHandler());
        QCOMPARE(saved, status == 200);
        QCOMPARE(toasts.messages().last(), toast);
        if (path.isEmpty()) {
            // Looks at every request the server received, not at one path, so a save sent to a
            // wrong address would be noticed too.
            QVERIFY(m_server->requests.isEmpty());
        } else {
            const auto sent = requestsTo(path, method);
            QCOMPARE(sent.size(), 1);
            const QJsonObject body = sent.first().json().toObject();
            QCOMPARE(body.value("title").toString(), QStringLiteral("Warranty"));
            QCOMPARE(body.value("type").toString(), type);
            QCOMPARE(body.value("ref").toString(), QStringLiteral("crmContact"));
            QCOMPARE(body.value("sortIndex").toInt(), 4);
            QCOMPARE(body.value("isUnique").toBool(), true);
            QCOMPARE(body.value("isRequired").toBool(), pipelineRequires);
        }
        if (saved) {
            // Reset, closed, unregistered, then the opener reloads.
            QCOMPARE(closed, 1);
            QCOMPARE(reloads, 1);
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
        // Kept as JSON, so that the comparison at the end covers the whole field with its options,
        // not just the values changed below.
        const QJsonObject before = list->customFieldList.at(0).toJson();
        auto* c = Registry::instance().put<CreateCustomFieldController>(&CreateCustomFieldBinding::build);
        c->createCustomFieldDialog(true, list->customFieldList.at(0));
        c->setType("text");
        c->setRequired(true);
        c->optionTitleController.setText("Blue");
        c->optionValueController.setText("blue");
        QVERIFY(c->addOption());
        // With "Blue" added, index 0 is the original "Red". Removing it changes the very entry
        // that would show up in the listed field if the two shared their options.
        c->removeOption(0);
        c->cancel();
        QCOMPARE(list->customFieldList.at(0).toJson(), before);
        // Cancelling puts the form back to an empty field rather than to the one it was opened on,
        // and leaves the controller registered, unlike a successful save.
        QCOMPARE(c->customField.value().toJson(), CustomFieldWidgetModel{}.toJson());
        QVERIFY(c->labelController.text.value().isEmpty());
        QVERIFY(Registry::instance().isRegistered<CreateCustomFieldController>());
    }
};

KEMORA_TEST_MAIN(TestUsersAndRoles)
}  // namespace tst_users_and_roles

#include "tst_users_and_roles.moc"
