// The account groups against a real HTTP server: the checklist item through a load and its retry,
// the save body of a new group and an edit, the parent choice without the group and those below
// it, and a form filled once.
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/startup_helper.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace tst_account_groups {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Runs the account groups controller against a local HTTP server and compares the request bodies
// byte for byte, so key order counts too. The controller starts loading as soon as it is put in
// the Registry; each test therefore sets the answer to GET first and then waits for the list.
// Saves are answered from init(), and a save is followed by a reload that the tests wait out
// before they look at the requests. The helpers build groups, with the parent nested as a whole
// object, and the answers that carry them.
QJsonObject group(const QString& id, const QString& name, const QJsonObject& parent = {}) {
    QJsonObject g{{"_id", id}, {"name", name}};
    if (!parent.isEmpty()) g["parant"] = parent;
    return g;
}

// The shape of a good answer: a success flag and the groups under "data", in the order given.
ScriptedAnswer groups(const QJsonArray& list) {
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", list}});
}

// A group without a name gives an empty string and is not skipped, so the result has as many
// entries as the list.
QStringList names(const QList<AccountGroupModel>& list) {
    QStringList out;
    for (const AccountGroupModel& g : list) out << g.name.value_or(QString());
    return out;
}

}  // namespace

class TestAccountGroups : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Held by the Registry and gone after its reset; read here for the start-up checklist.
    UserstateController* session = nullptr;
    // How often the controller asked for its form to be closed. The tests put a counter in place
    // of the real close, as no form is open.
    int closes = 0;

private Q_SLOTS:
    // Only the saves get their answer here. What GET returns differs from test to test and has to
    // be set before the controller is made.
    void init() {
        closes = 0;
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        server->on("/accounts/group", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        server->on("/accounts/group", ScriptedAnswer::json(QJsonObject{{"success", true}}), "PATCH");
    }
    // The controllers go before the server, so none is left that could still send to it.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // The body of a save, keys in order, by what the form holds.
    void saveBody_data() {
        QTest::addColumn<bool>("parantSwitch");  // the switch "Parant" at saving
        QTest::addColumn<bool>("chosenOnce");    // a parent was chosen while the switch was on
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("new, untouched")
            << false << false << QByteArray(R"({"_id":"","name":"Cash","description":"","isChild":true,"parant":""})");
        QTest::newRow("parent chosen")
            << true << true << QByteArray(R"({"_id":"","name":"Cash","description":"","isChild":false,"parant":"g1"})");
        // The parent picked while the switch was on is not sent once it is off: "parant" is empty
        // again, not "g1".
        QTest::newRow("parent chosen, switch off again")
            << false << true << QByteArray(R"({"_id":"","name":"Cash","description":"","isChild":true,"parant":""})");
    }
    void saveBody() {
        QFETCH(bool, parantSwitch);
        QFETCH(bool, chosenOnce);
        QFETCH(QByteArray, body);
        server->on("/accounts/group", groups({group("g1", "Assets")}), "GET");
        test::ToastRecorder toasts;
        auto* c = Registry::instance().put<AccountGroupsController>();
        c->closeForm = [this] { ++closes; };
        // The first load has to be in before the form is filled, so that "g1" is a known group
        // when it is chosen.
        QVERIFY(test::waitUntil([&] { return c->accountGroups.size() == 1; }));
        c->resetHandler();
        c->groupName.setText("Cash");
        if (chosenOnce) {
            c->childFlag.set(false);
            c->chooseParent("g1");
        }
        // The flag is the switch turned round: switch on means childFlag false. In the third row
        // it goes false for the choice and then back to true.
        c->childFlag.set(!parantSwitch);
        // An empty id makes the save a create, sent as POST; editAGroup() passes an id and gets a
        // PATCH.
        test::await(c->saveHandler(QString()));
        QVERIFY(test::waitUntil([&] { return !c->grid.tableLoading(); }));  // the reload after a save
        const auto posts = server->requestsTo("/accounts/group");
        QByteArrayList sent;
        // The loads before and after the save go to the same path, so the requests are sorted out
        // by method. Comparing the whole list also catches a second POST.
        for (const auto& r : posts)
            if (r.method == "POST") sent << r.body;
        QCOMPARE(sent, QByteArrayList{body});
        QVERIFY2(toasts.messages() == QStringList{"Account Group Created successfully"},
                 qPrintable(toasts.messages().join("|")));
        QCOMPARE(closes, 1);
        QCOMPARE(c->groupName.text(), QString());  // a create resets the form
    }

    void emptyNameSendsNothing() {
        server->on("/accounts/group", groups({}), "GET");
        test::ToastRecorder toasts;
        auto* c = Registry::instance().put<AccountGroupsController>();
        c->closeForm = [this] { ++closes; };
        QVERIFY(test::waitUntil([&] { return !c->grid.tableLoading(); }));
        test::await(c->saveHandler(QString()));
        QCOMPARE(toasts.messages(), QStringList{"Please enter the name"});
        // The load at the start has already sent a GET, so the test looks at the methods and not
        // for an empty list.
        for (const auto& r : server->requests) QCOMPARE(r.method, QByteArray("GET"));
    }

    // An edit: the form fills once from the group; the parent choice leaves out the group and the
    // groups below it; PATCH with the id.
    void editAGroup() {
        // The tree is Assets with Current and Bank below it, and Cash below Current. Each group
        // carries its parent, and that one carries its own.
        const QJsonObject assets = group("g1", "Assets");
        const QJsonObject current = group("g2", "Current", assets);
        const QJsonObject cash = group("g3", "Cash", current);
        const QJsonObject bank = group("g4", "Bank", assets);
        server->on("/accounts/group", groups({assets, current, cash, bank}), "GET");
        test::ToastRecorder toasts;
        auto* c = Registry::instance().put<AccountGroupsController>();
        c->closeForm = [this] { ++closes; };
        QVERIFY(test::waitUntil([&] { return c->accountGroups.size() == 4; }));
        c->isEditMode.set(true);
        // The groups keep the server's order, so index 1 is Current.
        c->setEditHandler(c->accountGroups.at(1));
        QCOMPARE(c->groupName.text(), QStringLiteral("Current"));
        QCOMPARE(c->parentName(), QStringLiteral("Assets"));
        QVERIFY(c->childFlag());  // "isChild" absent counts as on: the switch "Parant" shows off
        // For Current, the group itself and Cash below it drop out; choosing either would close a
        // loop. Assets stays, though it is the parent already.
        QCOMPARE(names(c->parentOptions()), (QStringList{"Assets", "Bank"}));
        c->groupName.setText("Current assets");
        // With the flag off the body names a parent: "g1", which the form took from the group's
        // nested parent, as nothing was chosen here.
        c->childFlag.set(false);
        test::await(c->saveHandler("g2"));
        QVERIFY(test::waitUntil([&] { return !c->grid.tableLoading(); }));
        const auto sent = server->requestsTo("/accounts/group");
        QByteArray patch;
        for (const auto& r : sent)
            if (r.method == "PATCH") patch = r.body;
        QCOMPARE(patch,
                 QByteArray(R"({"_id":"g2","name":"Current assets","description":"","isChild":false,"parant":"g1"})"));
        QCOMPARE(toasts.messages(), QStringList{"Account Group Updated successfully"});
    }

    // 26 groups: two pages of 25; "All" one page.
    void pages() {
        QJsonArray list;
        // One more than a page of 25 holds, the shortest list that needs a second page. With the
        // page size at 26 the same list fits on one.
        for (int i = 1; i <= 26; ++i) list.append(group(QString("g%1").arg(i), QString("G%1").arg(i)));
        server->on("/accounts/group", groups(list), "GET");
        auto* c = Registry::instance().put<AccountGroupsController>();
        c->closeForm = [this] { ++closes; };
        QVERIFY(test::waitUntil([&] { return c->accountGroups.size() == 26 && !c->grid.tableLoading(); }));
        QCOMPARE(c->fetch({}).totalPages, 2);
        c->grid.pageSize.set(26);
        QCOMPARE(c->fetch({}).totalPages, 1);
    }

    // "loading" while the load runs, then "error"; the retry loads again and completes. Last: the
    // start-up run it begins may still report on other items afterwards.
    void checklistAndRetry() {
        server->on("/accounts/group", ScriptedAnswer::json(QJsonObject{{"success", false}}, 500), "GET");
        // The checklist is set up before the controller exists; that is why its item can still be
        // seen as "Pending" below.
        StartupHelper::handleLoading(QStringLiteral("kemora_user"));
        // Reads the checklist anew at each call, so it can be polled. An item that is not there
        // gives an empty string, which matches none of the expected states.
        auto status = [this] {
            for (const auto& line : session->startupControllerModel.value().itemLines)
                if (line.name == QLatin1String("Account Groups")) return line.status;
            return QString();
        };
        QCOMPARE(status(), QStringLiteral("Pending"));
        auto* c = Registry::instance().put<AccountGroupsController>();
        c->closeForm = [this] { ++closes; };
        // Checked without waiting: putting the controller has to report the load at once.
        QCOMPARE(status(), QStringLiteral("loading"));
        QVERIFY(test::waitUntil([&] { return status() == QLatin1String("error") && !c->grid.tableLoading(); }));
        // Set after the failed load has fully ended, so the first load cannot pick up the good
        // answer and only the retry completes the item.
        server->on("/accounts/group", groups({group("g1", "Assets")}), "GET");
        StartupHelper::handleErroredProcess();
        QVERIFY(test::waitUntil([&] { return status() == QLatin1String("completed"); }));
        QCOMPARE(names(c->accountGroups.value()), QStringList{"Assets"});
        QVERIFY(test::waitUntil([&] { return c->accountGroups.size() == 1 && !c->grid.tableLoading(); }));
        StartupHelper::handleLoading(QStringLiteral("kemora_hrm_user"));
    }
};

KEMORA_TEST_MAIN(TestAccountGroups)
}  // namespace tst_account_groups
#include "tst_account_groups.moc"
