// The role editor without a window, against a loopback server: the permission groups and their
// search, the role bodies (the chosen lists as they stand, one request per save) and a refused save.
#include "app/modules/administration/add_new_role/controllers/add_new_role_controller.h"
#include "tests/app/modules/administration/kit/admin_editor_fixture.h"
#include "tests/support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

namespace tst_role_editor {

using namespace kemora;
using namespace kemora::test::admin_editors;

// Checks the role controller on its own: tests call its methods directly, read its observable
// values and inspect the requests the loopback server recorded. A test obtains the controller
// through one helper, which registers it and passes the route arguments that decide between a new
// role and an edit. Changes to permissions and searches show at once, so they are compared without
// waiting, while a save is a task that is awaited for its true or false result. Server answers are
// scripted before the save that needs them, and the toast recorder is created before it too, so
// that no message is missed.
class TestRoleEditor : public test::admin_editors::AdminEditorTest {
    Q_OBJECT

    AddNewRoleController* roleEditor(const QVariant& arguments = {}) {
        auto* c = Registry::instance().put<AddNewRoleController>();
        // The arguments are a list of edit flag, role and the opener's callback, the last left
        // empty by these tests. With the default, an invalid QVariant, the controller stays in
        // new-role mode.
        c->setArguments(arguments);
        return c;
    }

private Q_SLOTS:
    // 21 groups in the order of their first entry, with their sizes; a new role holds nothing.
    void permissionGroups() {
        auto* c = roleEditor();
        const QList<PermissionGroup>& groups = c->groupedPermissions.value();
        const QStringList names{"DASHBOARD",
                                "REPORTS",
                                "USERS AND SETTINGS",
                                "ACCOUNTS",
                                "SALES",
                                "SALES RETURN",
                                "ORDERS / TABLES",
                                "REPAIR",
                                "PURCHASE",
                                "PURCHASE RETURN",
                                "EXPENSE PURCHASE",
                                "EXPENSE PURCHASE RETURN",
                                "STOCK TRANSFER",
                                "INVENTORY",
                                "PROJECT",
                                "VOUCHERS",
                                "PAYMENTS",
                                "RECEIPTS",
                                "JOURNAL",
                                "STOCK JOURNAL",
                                "HRM"};
        // Runs parallel to the names: DASHBOARD has 2 entries, REPORTS 11, and so on to HRM with
        // 2. The sizes add up to the 114 checked below, so a permission added to the catalogue
        // needs both its group's size and the total changed.
        const QList<int> sizes{2, 11, 3, 10, 11, 3, 7, 11, 4, 4, 4, 4, 4, 4, 6, 4, 5, 5, 5, 5, 2};
        QStringList seen;
        QList<int> counts;
        int total = 0;
        for (const PermissionGroup& g : groups) {
            seen << g.group;
            counts << int(g.entries.size());
            total += int(g.entries.size());
        }
        QCOMPARE(seen, names);
        QCOMPARE(counts, sizes);
        QCOMPARE(total, 114);
        // Before a search the filtered list already holds all the groups, so the form has
        // something to show without a query.
        QCOMPARE(c->filteredPermissions.value().size(), 21);
        QVERIFY(c->userRole.value().permissions.isEmpty());
        QVERIFY(!c->isEdit.value());
        // Grouping keeps the first-seen order even when a heading comes back later in the list.
        const QList<PermissionGroup> mixed =
            AddNewRoleController::groupPermissions({{"a", "", "B"}, {"b", "", "A"}, {"c", "", "B"}});
        // "B" is met first, with entry a, and again with entry c, so it takes both and stays in
        // front of "A", which holds only b.
        QCOMPARE(mixed.size(), 2);
        QCOMPARE(mixed[0].group, QStringLiteral("B"));
        QCOMPARE(mixed[0].entries.size(), 2);
        QCOMPARE(mixed[1].group, QStringLiteral("A"));
    }

    // Names and sizes are parallel lists again. An empty firstGroupNames means that the entry
    // names are not compared for that row.
    void permissionSearch_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QStringList>("firstGroupNames");
        QTest::newRow("journal") << "journal" << QStringList{"JOURNAL", "STOCK JOURNAL"} << QList<int>{5, 5}
                                 << QStringList{};
        QTest::newRow("upper case") << "JOURNAL" << QStringList{"JOURNAL", "STOCK JOURNAL"} << QList<int>{5, 5}
                                    << QStringList{};
        // None of the four expected names contains "changing", so these matches can only come from
        // the descriptions. SALES has 11 entries in full; 4 remain, which shows that a group is
        // cut down to its matching entries and not kept whole.
        QTest::newRow("in descriptions") << "changing" << QStringList{"SALES"} << QList<int>{4}
                                         << QStringList{"Sales Backward Entry", "Sales Item Price Alteration",
                                                        "Sales Discount Alteration", "Price Group Wise Sales"};
        // Groups left without a match disappear altogether; they do not stay behind as empty
        // headings.
        QTest::newRow("nothing") << "no such permission" << QStringList{} << QList<int>{} << QStringList{};
    }
    // The search narrows by name or description, ignoring case; clearing it brings back all 21.
    void permissionSearch() {
        QFETCH(QString, query);
        QFETCH(QStringList, groups);
        QFETCH(QList<int>, sizes);
        QFETCH(QStringList, firstGroupNames);
        auto* c = roleEditor();
        c->onInit();
        c->setSearchQuery(query);
        QStringList seen;
        QList<int> counts;
        for (const PermissionGroup& g : c->filteredPermissions.value()) {
            seen << g.group;
            counts << int(g.entries.size());
        }
        QCOMPARE(seen, groups);
        QCOMPARE(counts, sizes);
        if (!firstGroupNames.isEmpty()) {
            QStringList names;
            for (const UserRoleItemModel& e : c->filteredPermissions.value().first().entries) names << e.permission;
            QCOMPARE(names, firstGroupNames);
        }
        // An empty query restores the filtered list from the grouped one, which the search must
        // leave untouched; both sizes are therefore checked.
        c->setSearchQuery(QString());
        QCOMPARE(c->filteredPermissions.value().size(), 21);
        QCOMPARE(c->groupedPermissions.value().size(), 21);
    }

    // A switch toggled twice restores the list; an empty name changes nothing.
    void switchTwice() {
        UserRoleModel role;
        role.id = QStringLiteral("r-1");
        role.name = QStringLiteral("Cashier");
        role.permissions = {"Add Sale", "View All Sales"};
        auto* c = roleEditor(QVariantList{true, QVariant::fromValue(role), QVariant()});
        // Tapping a permission that the role holds removes it, and the others keep their order.
        c->handleOnTap(QStringLiteral("Add Sale"));
        QCOMPARE(c->userRole.value().permissions, QStringList{"View All Sales"});
        c->handleOnTap(QStringLiteral("Add Sale"));
        // Switching it on again appends it, so "Add Sale" moves from first to last place: the same
        // set in a new order. The extra parentheses keep the comma inside the braces from
        // splitting the macro's arguments.
        QCOMPARE(c->userRole.value().permissions, (QStringList{"View All Sales", "Add Sale"}));
        // As "Add Sale" is now the last entry, removing and appending it gives exactly the same
        // list, order included.
        c->handleOnTap(QStringLiteral("Add Sale"));
        c->handleOnTap(QStringLiteral("Add Sale"));
        QCOMPARE(c->userRole.value().permissions, (QStringList{"View All Sales", "Add Sale"}));
        c->handleOnTap(QString());
        QCOMPARE(c->userRole.value().permissions.size(), 2);
        // The opposite direction: a permission not held is added by the first tap and taken away
        // by the second, leaving no trace.
        c->handleOnTap(QStringLiteral("Delete Sales"));
        c->handleOnTap(QStringLiteral("Delete Sales"));
        QCOMPARE(c->userRole.value().permissions, (QStringList{"View All Sales", "Add Sale"}));
    }

    void roleName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sent");
        QTest::newRow("empty") << "" << false;
        // Three blanks count as a name, because the text is not trimmed before the check for
        // emptiness.
        QTest::newRow("blanks") << "   " << true;
        QTest::newRow("a name") << "Cashier" << true;
    }
    // Only a name without a single character stops the save.
    void roleName() {
        QFETCH(QString, name);
        QFETCH(bool, sent);
        test::ToastRecorder toasts;
        m_server->on(kApi + "user-role/create", ScriptedAnswer::json(ok(QJsonObject{{"_id", "r-new"}})), "POST");
        auto* c = roleEditor(QVariantList{false, QVariant(), QVariant()});
        c->nameController.setText(name);
        const bool saved = test::await(c->saveHandler());
        // The result of the save doubles as the sign that a request was sent: false with no
        // request for the empty name, true with exactly one otherwise.
        QCOMPARE(saved, sent);
        QCOMPARE(requestsTo("user-role/create").size(), sent ? 1 : 0);
        QCOMPARE(toasts.messages(),
                 sent ? QStringList{"User Role Has Been Added"} : QStringList{"Please add a Name first"});
        // first() needs a list that is not empty. The comparison above leaves the test when it
        // fails, so one toast is certain to exist here.
        if (!sent) QCOMPARE(toasts.toasts.first().type, AlertType::warning);
    }

    // The two rows differ in edit flag, path, HTTP method and message; everything else about the
    // body is checked by the same code.
    void roleBodies_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("message");
        QTest::newRow("create") << false << "user-role/create" << QByteArray("POST") << "User Role Has Been Added";
        QTest::newRow("update") << true << "user-role/update" << QByteArray("PATCH") << "User Role Has Been Updated";
    }
    // The body holds the typed name and description, the permissions and both id lists as chosen;
    // an edit sends the role's "_id", a new role none.
    void roleBodies() {
        QFETCH(bool, edit);
        QFETCH(QString, path);
        QFETCH(QByteArray, method);
        QFETCH(QString, message);
        test::ToastRecorder toasts;
        m_server->on(kApi + path, ScriptedAnswer::json(ok(QJsonObject{})), method);
        UserRoleModel role;
        role.id = QStringLiteral("r-7");
        role.name = QStringLiteral("Old name");
        role.description = QStringLiteral("Old text");
        role.permissions = {"Add Sale"};
        role.inventoryAccessLocations = {"l-a", "l-b"};
        role.voucherSeries = {"vs-1"};
        // The role built above takes part only in the edit row. The create row passes an empty
        // variant, so none of its stored values may turn up in that body.
        auto* c = roleEditor(edit ? QVariantList{true, QVariant::fromValue(role), QVariant()}
                                  : QVariantList{false, QVariant(), QVariant()});
        if (edit) {
            // Opened with exactly the stored choices, in stored order.
            QCOMPARE(c->nameController.text.value(), QStringLiteral("Old name"));
            QCOMPARE(c->selectedLocations.size(), 2);
            // Stored ids are turned into selection items on opening. One check reads the value and
            // the next the key, since for these items the id is found in either.
            QCOMPARE(c->selectedLocations.at(0).value.toString(), QStringLiteral("l-a"));
            QCOMPARE(c->selectedLocations.at(1).key.toString(), QStringLiteral("l-b"));
            QCOMPARE(c->selectedVoucherSeries.size(), 1);
            QCOMPARE(c->selectedVoucherSeries.at(0).value.toString(), QStringLiteral("vs-1"));
        }
        c->nameController.setText(QStringLiteral("Counter staff"));
        c->descriptionController.setText(QStringLiteral("Takes payments"));
        c->handleOnTap(QStringLiteral("View All Sales"));
        // A freshly picked item differs from a stored one: its key is the visible label and its
        // value the id. The body must carry "l-c", so ids have to be read from the value, not from
        // the key.
        MultiSelectItem picked;
        picked.key = QStringLiteral("Calicut Branch");
        picked.value = QStringLiteral("l-c");
        c->selectedLocations.append(picked);
        QVERIFY(test::await(c->saveHandler()));
        const QList<test::RecordedRequest> sent = requestsTo(path, method);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent.first().json().toObject();
        QCOMPARE(body.value("name").toString(), QStringLiteral("Counter staff"));
        QCOMPARE(body.value("description").toString(), QStringLiteral("Takes payments"));
        // For the edit, the tapped permission follows the stored "Add Sale"; for a new role it
        // stands alone. The locations below grow in the same way, from two ids to three or from
        // none to one.
        QCOMPARE(body.value("permissions").toArray(),
                 edit ? (QJsonArray{"Add Sale", "View All Sales"}) : QJsonArray{"View All Sales"});
        QCOMPARE(body.value("inventoryAccessLocations").toArray(),
                 edit ? (QJsonArray{"l-a", "l-b", "l-c"}) : QJsonArray{"l-c"});
        QCOMPARE(body.value("voucherSeries").toArray(), edit ? QJsonArray{"vs-1"} : QJsonArray{});
        // The key itself must be absent for a new role; an empty "_id" would fail this check.
        QCOMPARE(body.contains("_id"), edit);
        if (edit) QCOMPARE(body.value("_id").toString(), QStringLiteral("r-7"));
        QCOMPARE(toasts.messages(), QStringList{message});
    }

    // Unticking every location and series sends empty lists, so a restriction can be lifted.
    void roleUntickAll() {
        m_server->on(kApi + "user-role/update", ScriptedAnswer::json(ok(QJsonObject{})), "PATCH");
        UserRoleModel role;
        role.id = QStringLiteral("r-7");
        role.name = QStringLiteral("Cashier");
        role.inventoryAccessLocations = {"l-a"};
        role.voucherSeries = {"vs-1", "vs-2"};
        auto* c = roleEditor(QVariantList{true, QVariant::fromValue(role), QVariant()});
        // Both lists are filled from the role when the editor opens, so they are emptied only
        // after that. The body has to follow these lists and not fall back on the role's stored
        // ids.
        c->selectedLocations.clear();
        c->selectedVoucherSeries.clear();
        QVERIFY(test::await(c->saveHandler()));
        const QJsonObject body = requestsTo("user-role/update").first().json().toObject();
        // Compared as a QJsonValue on purpose: a missing key would give an undefined value and
        // fail, whereas toArray() would turn it into an empty array and hide the difference.
        QCOMPARE(body.value("inventoryAccessLocations"), QJsonValue(QJsonArray{}));
        QCOMPARE(body.value("voucherSeries"), QJsonValue(QJsonArray{}));
    }

    // The status alone does not decide the outcome: an answer of 200 with "success" false is a
    // failed save as well. The number of toasts differs, as a 400 shows the server's reason
    // followed by a general message, while a 200 shows a single text.
    void roleFailure_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("refused") << 400 << QJsonObject{{"success", false}, {"response", "Role name taken"}}
                                 << QStringList{"Role name taken", "User Role Creation Failed"};
        // Refused without a reason: told all the same, by the generic text.
        QTest::newRow("success false") << 200 << QJsonObject{{"success", false}} << QStringList{"Something is wrong"};
        QTest::newRow("success false, with a reason")
            << 200 << QJsonObject{{"success", false}, {"response", "Role name taken"}}
            << QStringList{"Role name taken"};
    }
    // A refused save keeps everything as typed and lets the user try again.
    void roleFailure() {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, messages);
        test::ToastRecorder toasts;
        m_server->on(kApi + "user-role/create", ScriptedAnswer::json(answer, status), "POST");
        auto* c = roleEditor(QVariantList{false, QVariant(), QVariant()});
        c->nameController.setText(QStringLiteral("Cashier"));
        c->handleOnTap(QStringLiteral("Add Sale"));
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts.messages(), messages);
        // The saving flag must drop after a failure too. If it stayed up, the second save below
        // would be turned away and the server would count 1 request instead of 2.
        QVERIFY(!c->isSaving.value());
        QCOMPARE(c->nameController.text.value(), QStringLiteral("Cashier"));
        QCOMPARE(c->userRole.value().permissions, QStringList{"Add Sale"});
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(requestsTo("user-role/create").size(), 2);
    }

    // A second press while the first save is on its way sends nothing.
    void roleOneRequestPerSave() {
        m_unanswered.hold(*m_server, kApi + "user-role/create", "POST");
        auto* c = roleEditor(QVariantList{false, QVariant(), QVariant()});
        c->nameController.setText(QStringLiteral("Cashier"));
        // The task is kept and not awaited, because its answer is held back and it would not
        // finish.
        auto first = c->saveHandler();
        // The flag is up as soon as the call returns, before any waiting, which leaves no gap in
        // which a quick second press could slip through.
        QVERIFY(c->isSaving.value());
        // Waits for the first request to arrive, so that the count of 1 after the second press is
        // a real result and not just a request still on its way.
        QVERIFY(test::waitUntil([this] { return requestsTo("user-role/create").size() == 1; }));
        QVERIFY(!test::await(c->saveHandler()));
        // The second press returned at once; the server has still seen one request only.
        QCOMPARE(requestsTo("user-role/create").size(), 1);
        // The rejected press must not clear the flag, which belongs to the first save; otherwise a
        // third press would send a second request.
        QVERIFY(c->isSaving.value());
    }
};

KEMORA_TEST_MAIN(TestRoleEditor)
}  // namespace tst_role_editor

#include "tst_role_editor.moc"
