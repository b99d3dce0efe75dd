// The project group form against a real HTTP server: what a save sends, a refused save, one save
// at a time.
#include "app/modules/projects/add_new_project_group/controllers/add_new_project_group_controller.h"
#include "app/modules/projects/kit/controllers/project_groups_controller.h"
#include "tests/app/modules/projects/kit/project_list_fixture.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QUrl>

namespace tst_project_group_form {

using namespace kemora;
using namespace kemora::test::project_lists;

// Runs the controller's saveHandler against the fixture's scripted server and checks the recorded
// requests, the toasts and how often closeForm ran. Each test scripts /project/group first, then
// puts a controller in the Registry, swaps closeForm for a counter, and calls setArguments before
// it types a name. One test walks a table of request bodies; the other holds an answer back so
// that two saves overlap.
class TestProjectGroupForm : public test::project_lists::ProjectListTest {
    Q_OBJECT

private Q_SLOTS:
    // The group form's body, by what it was opened with and what was typed.
    void groupSave_data() {
        // Arguments go by position: edit flag, group, then the callback used in the second test. A
        // row may stop early or be empty.
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("method");  // empty: nothing sent
        QTest::addColumn<QByteArray>("body");
        const QJsonObject parent{{"_id", "g-parent"}, {"name", "Interiors"}};
        // The parent goes in as a whole object, but the expected body carries only its id,
        // "g-parent".
        const ProjectGroupModel child = ProjectGroupModel::fromJson(QJsonObject{
            {"_id", "g-7"}, {"name", "Retail"}, {"description", "Shops"}, {"isChild", true}, {"parant", parent}});
        // Only id and name are given, so the expected body shows the defaults: empty description,
        // isChild true, empty parant.
        const ProjectGroupModel bare = ProjectGroupModel::fromJson(QJsonObject{{"_id", "g-8"}, {"name", "Digital"}});
        QTest::newRow("empty name: nothing sent") << QVariantList{} << "" << QByteArray() << QByteArray();
        // Two spaces are not an empty name, so the save goes out, and the name is not trimmed.
        QTest::newRow("spaces sent as typed")
            << QVariantList{} << "  " << QByteArray("POST")
            << QByteArray(R"({"_id":null,"name":"  ","description":"","isChild":true,"parant":""})");
        QTest::newRow("new group")
            << QVariantList{false, QVariant(), QVariant()} << "Kiosks" << QByteArray("POST")
            << QByteArray(R"({"_id":null,"name":"Kiosks","description":"","isChild":true,"parant":""})");
        QTest::newRow("child keeps its parent")
            << QVariantList{true, QVariant::fromValue(child)} << "" << QByteArray("PATCH")
            << QByteArray(R"({"_id":"g-7","name":"Retail","description":"Shops","isChild":true,"parant":"g-parent"})");
        QTest::newRow("no isChild: true")
            << QVariantList{true, QVariant::fromValue(bare)} << "" << QByteArray("PATCH")
            << QByteArray(R"({"_id":"g-8","name":"Digital","description":"","isChild":true,"parant":""})");
    }
    void groupSave() {
        QFETCH(QVariantList, arguments);
        QFETCH(QString, typed);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, body);
        // Echoes the sent body back as data with success true. The row that expects no request
        // still gets a POST route.
        server->on(
            "/project/group",
            [](const test::RecordedRequest& r) {
                return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", r.json().toObject()}});
            },
            method.isEmpty() ? QByteArray("POST") : method);
        test::ToastRecorder toasts;
        int closed = 0;
        auto* c = Registry::instance().put<AddNewProjectGroupController>();
        c->closeForm = [&] { ++closed; };
        c->setArguments(arguments);
        // Edit rows leave typed empty so that the name loaded by setArguments survives: "Retail"
        // must reach the body. Without arguments the empty text is set on purpose.
        if (!typed.isEmpty() || arguments.isEmpty()) c->name.setText(typed);
        // Counted just before the save, so earlier requests don't matter.
        const qsizetype before = server->requests.size();
        test::await(c->saveHandler());
        if (method.isEmpty()) {
            QCOMPARE(server->requests.size(), before);
            QVERIFY(toasts.messages().contains("Please enter the name"));
            QCOMPARE(closed, 0);
            return;
        }
        const test::RecordedRequest sent = server->requests.last();
        QCOMPARE(sent.method, method);
        // Compares raw bytes, so key order and spacing count too.
        QCOMPARE(sent.body, body);
        QCOMPARE(closed, 1);
        QVERIFY(toasts.messages().contains(method == "POST" ? "Project Group Created successfully"
                                                            : "Project Group Updated successfully"));
    }

    // A save answered without "success" true says so and keeps the form; a second save while one
    // runs is refused; the form's closing runs the list's reload, saved or not.
    void groupSaveRefusedAndOnce() {
        // The answer carries data with an id, yet success is false, so data alone must not pass
        // for a saved group.
        server->on("/project/group",
                   ScriptedAnswer::heldBack(
                       ScriptedAnswer::json(QJsonObject{{"success", false}, {"data", QJsonObject{{"_id", "x"}}}})),
                   "POST");
        test::ToastRecorder toasts;
        int closed = 0, reloads = 0;
        auto* c = Registry::instance().put<AddNewProjectGroupController>();
        c->closeForm = [&] { ++closed; };
        c->setArguments(QVariantList{false, QVariant(), QVariant::fromValue(RouteCallback([&] { ++reloads; }))});
        c->name.setText("Kiosks");
        // Not awaited here, because its answer stays held until releaseHeld.
        auto first = c->saveHandler();
        // The first request must have reached the server before the second save is tried.
        QTRY_COMPARE(server->heldCount(), 1);
        test::await(c->saveHandler());  // refused at once: one is on its way
        QCOMPARE(server->requestsTo("/project/group").size(), 1);
        server->releaseHeld();
        test::await(std::move(first));
        QCOMPARE(closed, 0);
        QVERIFY(toasts.messages().contains("Project Groups Adding Failed"));
        QCOMPARE(c->name.text(), QStringLiteral("Kiosks"));
        QVERIFY(c->hasUnsavedEntries());
        // Still 0 after the refused save, so the 1 below can only come from the removal.
        QCOMPARE(reloads, 0);
        QVERIFY(Registry::instance().remove("AddNewProjectGroupController", true));  // the route closes (Cancel)
        QCOMPARE(reloads, 1);
    }
};

KEMORA_TEST_MAIN(TestProjectGroupForm)
}  // namespace tst_project_group_form

#include "tst_project_group_form.moc"
