// The role editor, the location editor and the activity log without a window, against a loopback
// server: the permission groups and their search, the role bodies (the chosen lists as they stand,
// one request per save), the location form over its 22 fields (every field checked before anything
// is written, the body in the record's key order), the log's paging figures, its latest answer only,
// and the two pagers reporting alike.
#include "app/data/permissions.h"
#include "app/modules/administration/activity_log/controllers/activity_log_controller.h"
#include "app/modules/administration/add_location/controllers/add_location_controller.h"
#include "app/modules/administration/add_new_role/controllers/add_new_role_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/widgets/data_grid/pagination.h"
#include "tests/app/modules/administration/activity_log/unanswered_saves.h"
#include "tests/support/coro.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/service_answer.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

namespace tst_admin_editors {

using namespace kemora;
using test::ScriptedAnswer;
using LF = AddLocationController;

namespace {

// Prefix of the paths the tests register and look up on the server. It has to agree with the
// "/api/v1" that init() appends to the base address; if only one of them changed, the controllers
// would call paths that no handler is registered for.
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// The ten counters hold ten different values, 11 to 20, so a field wired to a neighbour's key
// shows up as a wrong number instead of passing by chance. contactNo is a number past the 32-bit
// range, while contactNo2 and stateCode are text. Each call builds a new object, so a test may
// change its copy freely.
QJsonObject fullLocation() {
    return {{"_id", "l-a"},
            {"name", "Kochi Main Store"},
            {"business", "b-1"},
            {"contactNo", 9847000001LL},
            {"contactNo2", "0484 222"},
            {"mailId", "kochi@shop.in"},
            {"website", "shop.in"},
            {"taxNo", "32AAACK1234F1Z5"},
            {"createdAt", "2024-01-02T03:04:05.000Z"},
            {"updatedAt", "2024-02-03T04:05:06.000Z"},
            {"__v", 0},
            {"address", QJsonObject{{"buildingNo", "12A"},
                                    {"address1", "MG Road"},
                                    {"address2", "Ernakulam"},
                                    {"landmark", "Near Metro"},
                                    {"State", "Kerala"},
                                    {"Country", "India"},
                                    {"pincode", 682016},
                                    {"stateCode", "32"}}},
            {"invoiceNoSeq", 11},
            {"skuSeq", 12},
            {"rInvoiceNoSeq", 13},
            {"purchaseNoSeq", 14},
            {"rPurchaseNoSeq", 15},
            {"transactionNoSeq", 16},
            {"paymentNoSeq", 17},
            {"receiptNoSeq", 18},
            {"journalNoSeq", 19},
            {"jobSheetSeq", 20},
            {"currency", QJsonObject{{"_id", "cur-inr"},
                                     {"name", "Rupee"},
                                     {"shortName", "INR"},
                                     {"symbol", "₹"},
                                     {"smallestUnitName", "Paise"},
                                     {"isDecimalsAllowed", true}}},
            {"financialYear", QJsonObject{{"endDate", "2025-03-31"}, {"startDate", "2024-04-01"}}}};
}

// Goes through the model's own JSON reader, so the editor tests cover reading the record as well
// as writing it back.
LocationModel locationOf(const QJsonObject& json) {
    return LocationModel::fromJson(json);
}

// The editor takes its arguments by position: the edit flag, the location, the callback. An empty
// callback is replaced by one that does nothing, so the third slot holds something callable in
// either case.
QVariant locationArguments(const LocationModel& l, RouteCallback callback = {}) {
    return QVariantList{true, QVariant::fromValue(l), QVariant::fromValue(callback ? callback : RouteCallback([] {}))};
}

// "address/pincode" → the value under "address", then "pincode".
QJsonValue valueAt(const QJsonObject& body, const QString& path) {
    // A key without a slash gives a single part, so the same helper reads top-level keys such as
    // "skuSeq" too.
    const QStringList parts = path.split(QLatin1Char('/'));
    QJsonValue v = body;
    // A step that isn't there gives Undefined, because toObject() on a non-object is an empty
    // object. Undefined differs from Null, so the tests can tell a key sent as null from a key
    // left out.
    for (const QString& p : parts) v = v.toObject().value(p);
    return v;
}

// An empty date leaves the key out altogether instead of sending an empty text.
QJsonObject logDoc(const QString& date, const QString& description) {
    QJsonObject d{{"description", description}, {"oldAmount", 10}, {"newAmount", 20}};
    if (!date.isEmpty()) d.insert("date", date);
    return d;
}

using test::HeldServer;

}  // namespace

// Qt Test calls init() and cleanup() around every test function and around every row of its _data
// function, so no server, controller or setting carries over from one row to the next. Controllers
// live in the registry and the tests hold plain pointers to them, to be used only until cleanup()
// resets it. A Q_OBJECT class defined in a .cpp file also needs the .moc include at the end of the
// file.
class TestAdminEditors : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;
    // Keeps chosen routes without an answer, for the tests that press save twice. It is declared
    // after m_server and so is destroyed before it; cleanup() passes the server through it instead
    // of resetting the pointer directly.
    test::admin_screens::UnansweredSaves m_unanswered;

    // Takes the path without the API prefix. With the method left out, POST and PATCH requests are
    // found as well, which roleName() and roleUntickAll() count on.
    QList<test::RecordedRequest> requestsTo(const QString& path, const QByteArray& method = {}) const {
        return m_server->requestsTo(kApi + path, method);
    }
    // Registers the controller first and hands it the arguments afterwards. The list is read by
    // position: edit flag, role, and a third value these tests leave empty. Without arguments the
    // editor opens for a new role, as permissionGroups() checks. The caller must not delete the
    // pointer.
    AddNewRoleController* roleEditor(const QVariant& arguments = {}) {
        auto* c = Registry::instance().put<AddNewRoleController>();
        c->setArguments(arguments);
        return c;
    }
    // The edit flag is fixed to true here, so a save from this editor goes out as PATCH to
    // "location".
    LF* locationEditor(const QJsonObject& location) {
        auto* c = Registry::instance().put<LF>();
        c->setArguments(locationArguments(locationOf(location)));
        return c;
    }

private Q_SLOTS:
    // The address is set anew for each run because it belongs to the server just created. Both
    // steps must come before a controller is registered: the activity log sends its first request
    // without being asked.
    void init() {
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
    }
    void cleanup() {
        // The registry goes first, while the server still exists, so a controller with a save
        // still unanswered is let go before the server it is waiting on. The address setting is
        // restored last, once nothing in the test uses it any more.
        Registry::instance().reset();
        m_unanswered.endServer(m_server);
        installation::reset();
    }

    // ---- permissions --------------------------------------------------------------------------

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
        // Matched to the names by position, and adding up to the 114 checked below. A new
        // permission entry therefore means changing the size of its group and the total, and a new
        // group also means changing the name list and each 21.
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
        QCOMPARE(c->filteredPermissions.value().size(), 21);
        QVERIFY(c->userRole.value().permissions.isEmpty());
        QVERIFY(!c->isEdit.value());
        // Grouping keeps the first-seen order even when a heading comes back later in the list.
        const QList<PermissionGroup> mixed =
            AddNewRoleController::groupPermissions({{"a", "", "B"}, {"b", "", "A"}, {"c", "", "B"}});
        // Three entries under B, A, B make two groups: the third entry joins the B group already
        // there instead of opening another one, so B holds two entries and stays ahead of A.
        QCOMPARE(mixed.size(), 2);
        QCOMPARE(mixed[0].group, QStringLiteral("B"));
        QCOMPARE(mixed[0].entries.size(), 2);
        QCOMPARE(mixed[1].group, QStringLiteral("A"));
    }

    void permissionSearch_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QStringList>("firstGroupNames");
        // Both groups come back with all five of their entries, the same sizes as in the full
        // list. The empty last column means that the entry names are not checked for this row.
        QTest::newRow("journal") << "journal" << QStringList{"JOURNAL", "STOCK JOURNAL"} << QList<int>{5, 5}
                                 << QStringList{};
        QTest::newRow("upper case") << "JOURNAL" << QStringList{"JOURNAL", "STOCK JOURNAL"} << QList<int>{5, 5}
                                    << QStringList{};
        // None of the four expected names contains the word, so they can only match by
        // description. SALES has 11 entries in full and 4 here, which shows that the search
        // narrows the entries inside a group and doesn't keep a group whole because one of them
        // matches.
        QTest::newRow("in descriptions") << "changing" << QStringList{"SALES"} << QList<int>{4}
                                         << QStringList{"Sales Backward Entry", "Sales Item Price Alteration",
                                                        "Sales Discount Alteration", "Price Group Wise Sales"};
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
        // Only rows that list names are checked this far. The guard also keeps first() from being
        // called on the empty result of the "nothing" row.
        if (!firstGroupNames.isEmpty()) {
            QStringList names;
            for (const UserRoleItemModel& e : c->filteredPermissions.value().first().entries) names << e.permission;
            QCOMPARE(names, firstGroupNames);
        }
        c->setSearchQuery(QString());
        // The search works on filteredPermissions alone; groupedPermissions must still have its 21
        // groups, since it is what a cleared search is filled from again.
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
        // A tap removes a name the role holds and appends one it doesn't. The same permissions
        // come back after two taps, but not in the same place: [Add Sale, View All Sales] becomes
        // [View All Sales], then [View All Sales, Add Sale]. From there two more taps leave the
        // order alone, because the name is already last.
        c->handleOnTap(QStringLiteral("Add Sale"));
        QCOMPARE(c->userRole.value().permissions, QStringList{"View All Sales"});
        c->handleOnTap(QStringLiteral("Add Sale"));
        QCOMPARE(c->userRole.value().permissions, (QStringList{"View All Sales", "Add Sale"}));
        c->handleOnTap(QStringLiteral("Add Sale"));
        c->handleOnTap(QStringLiteral("Add Sale"));
        QCOMPARE(c->userRole.value().permissions, (QStringList{"View All Sales", "Add Sale"}));
        // Without a guard for the empty name this tap would append "" as a third permission, and
        // it would go out with the next save.
        c->handleOnTap(QString());
        QCOMPARE(c->userRole.value().permissions.size(), 2);
        // The opposite start: a name the role doesn't hold is added by the first tap and taken out
        // by the second, leaving the other two untouched.
        c->handleOnTap(QStringLiteral("Delete Sales"));
        c->handleOnTap(QStringLiteral("Delete Sales"));
        QCOMPARE(c->userRole.value().permissions, (QStringList{"View All Sales", "Add Sale"}));
    }

    // ---- role save ----------------------------------------------------------------------------

    void roleName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sent");
        QTest::newRow("empty") << "" << false;
        // The name is not trimmed before the check, so three blanks count as a name and the save
        // goes out.
        QTest::newRow("blanks") << "   " << true;
        QTest::newRow("a name") << "Cashier" << true;
    }
    // Only a name without a single character stops the save.
    void roleName() {
        QFETCH(QString, name);
        QFETCH(bool, sent);
        test::ToastRecorder toasts;
        // Registered for the "empty" row too. If the check let that save through, the request
        // would be answered and counted, and the row would fail on its figures.
        m_server->on(kApi + "user-role/create", ScriptedAnswer::json(ok(QJsonObject{{"_id", "r-new"}})), "POST");
        auto* c = roleEditor(QVariantList{false, QVariant(), QVariant()});
        c->nameController.setText(name);
        const bool saved = test::await(c->saveHandler());
        QCOMPARE(saved, sent);
        QCOMPARE(requestsTo("user-role/create").size(), sent ? 1 : 0);
        QCOMPARE(toasts.messages(),
                 sent ? QStringList{"User Role Has Been Added"} : QStringList{"Please add a Name first"});
        // A missing role name is reported as a warning, whereas the location form reports its
        // wrong fields as errors.
        if (!sent) QCOMPARE(toasts.toasts.first().type, AlertType::warning);
    }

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
        // The create row passes no role, so nothing of the "Old name" role built above may turn up
        // in its body. That is why the expected lists below differ between the two rows.
        auto* c = roleEditor(edit ? QVariantList{true, QVariant::fromValue(role), QVariant()}
                                  : QVariantList{false, QVariant(), QVariant()});
        if (edit) {
            // Opened with exactly the stored choices, in stored order.
            QCOMPARE(c->nameController.text.value(), QStringLiteral("Old name"));
            // The stored role has ids only, so an entry built from it shows the id as its key as
            // well as its value. An entry picked by the user, as below, has a readable name for
            // its key.
            QCOMPARE(c->selectedLocations.size(), 2);
            QCOMPARE(c->selectedLocations.at(0).value.toString(), QStringLiteral("l-a"));
            QCOMPARE(c->selectedLocations.at(1).key.toString(), QStringLiteral("l-b"));
            QCOMPARE(c->selectedVoucherSeries.size(), 1);
            QCOMPARE(c->selectedVoucherSeries.at(0).value.toString(), QStringLiteral("vs-1"));
        }
        c->nameController.setText(QStringLiteral("Counter staff"));
        c->descriptionController.setText(QStringLiteral("Takes payments"));
        c->handleOnTap(QStringLiteral("View All Sales"));
        MultiSelectItem picked;
        // Key and value differ on purpose: the body must carry the value "l-c", and a save that
        // sent the key would put "Calicut Branch" among the ids.
        picked.key = QStringLiteral("Calicut Branch");
        picked.value = QStringLiteral("l-c");
        c->selectedLocations.append(picked);
        QVERIFY(test::await(c->saveHandler()));
        const QList<test::RecordedRequest> sent = requestsTo(path, method);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent.first().json().toObject();
        QCOMPARE(body.value("name").toString(), QStringLiteral("Counter staff"));
        QCOMPARE(body.value("description").toString(), QStringLiteral("Takes payments"));
        // New choices go behind the stored ones: the edit row starts with "Add Sale" and sends it
        // before "View All Sales", while the create row starts empty and sends the tapped name
        // alone.
        QCOMPARE(body.value("permissions").toArray(),
                 edit ? (QJsonArray{"Add Sale", "View All Sales"}) : QJsonArray{"View All Sales"});
        QCOMPARE(body.value("inventoryAccessLocations").toArray(),
                 edit ? (QJsonArray{"l-a", "l-b", "l-c"}) : QJsonArray{"l-c"});
        QCOMPARE(body.value("voucherSeries").toArray(), edit ? QJsonArray{"vs-1"} : QJsonArray{});
        // Tests for the key itself, not for its text, so a create that sent "_id" as an empty text
        // would fail as well.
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
        // Only the two selections are emptied; the role given to the editor still lists "l-a",
        // "vs-1" and "vs-2". The save must therefore read the selections and not fall back on the
        // stored lists when a selection is empty.
        c->selectedLocations.clear();
        c->selectedVoucherSeries.clear();
        QVERIFY(test::await(c->saveHandler()));
        const QJsonObject body = requestsTo("user-role/update").first().json().toObject();
        // Compared as a QJsonValue and not through toArray(): a missing key would also turn into
        // an empty array there, and a body without the list would pass. Here the key must be
        // present and hold an empty array.
        QCOMPARE(body.value("inventoryAccessLocations"), QJsonValue(QJsonArray{}));
        QCOMPARE(body.value("voucherSeries"), QJsonValue(QJsonArray{}));
    }

    void roleFailure_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("messages");
        // An HTTP error gives two messages, the server's reason and then the editor's own. A 200
        // answer with success false, as in the rows below, gives just one: the reason if there is
        // one, else the generic text.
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
        QVERIFY(!c->isSaving.value());
        QCOMPARE(c->nameController.text.value(), QStringLiteral("Cashier"));
        QCOMPARE(c->userRole.value().permissions, QStringList{"Add Sale"});
        // The second try shows that the refusal released the saving flag. Had it stayed set, this
        // press would be turned away like the one in roleOneRequestPerSave() and the count below
        // would stop at 1.
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(requestsTo("user-role/create").size(), 2);
    }

    // A second press while the first save is on its way sends nothing.
    void roleOneRequestPerSave() {
        // The route gets no answer, so the first save stays under way for the rest of the test.
        // With a normal answer it could finish before the second press, and that press would
        // rightly send a second request.
        m_unanswered.hold(*m_server, kApi + "user-role/create", "POST");
        auto* c = roleEditor(QVariantList{false, QVariant(), QVariant()});
        c->nameController.setText(QStringLiteral("Cashier"));
        // Kept in a variable and not awaited: awaiting it would wait for an answer that isn't
        // coming, and the unfinished save has to stay alive while the second one is tried.
        auto first = c->saveHandler();
        // Checked with no waiting in between, so the flag must be set before the save first gives
        // up control. Set any later, it would leave a gap in which a quick second press gets
        // through.
        QVERIFY(c->isSaving.value());
        // Waits until the first request has reached the server. Otherwise a count of 1 after the
        // second press could come from either save.
        QVERIFY(test::waitUntil([this] { return requestsTo("user-role/create").size() == 1; }));
        QVERIFY(!test::await(c->saveHandler()));
        // The second press returned at once; the server has still seen one request only.
        QCOMPARE(requestsTo("user-role/create").size(), 1);
        // The press that was turned away must not clear the flag on its way out, or a third press
        // would go through while the first save is still open.
        QVERIFY(c->isSaving.value());
    }

    // ---- location editor ----------------------------------------------------------------------

    void locationFields_data() {
        // The field travels as an int because it is also the index into the controller's fields.
        // The saved column is a QJsonValue so that the kind is compared along with the content:
        // the number 682017 and the text "682017" are not equal.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonValue>("saved");
        // The key doubles as the row's name, so a failing row names the field at once. It must
        // therefore stay unique in the table.
        const auto row = [](LF::Field f, const char* key, const char* loaded, const char* typed,
                            const QJsonValue& saved) {
            QTest::newRow(key) << int(f) << QString::fromLatin1(key) << QString::fromUtf8(loaded)
                               << QString::fromUtf8(typed) << saved;
        };
        row(LF::name, "name", "Kochi Main Store", "Kochi HQ", "Kochi HQ");
        row(LF::buildingNo, "address/buildingNo", "12A", "14B", "14B");
        row(LF::address1, "address/address1", "MG Road", "Marine Drive", "Marine Drive");
        row(LF::address2, "address/address2", "Ernakulam", "Fort Kochi", "Fort Kochi");
        row(LF::landmark, "address/landmark", "Near Metro", "Opposite the park", "Opposite the park");
        // Typed as text, saved as a number. 9847000099 doesn't fit in 32 bits, so the literal
        // needs its LL suffix in the expected value, and a conversion through a 32-bit int would
        // not give this number.
        row(LF::phone, "contactNo", "9847000001", "9847000099", 9847000099LL);
        row(LF::mailId, "mailId", "kochi@shop.in", "hq@shop.in", "hq@shop.in");
        row(LF::taxNo, "taxNo", "32AAACK1234F1Z5", "32BBBCK1234F1Z5", "32BBBCK1234F1Z5");
        row(LF::country, "address/Country", "India", "Oman", "Oman");
        row(LF::state, "address/State", "Kerala", "Goa", "Goa");
        // The state code stays text although it looks like a number, unlike the pin code in the
        // next row, which is sent as a number.
        row(LF::stateCode, "address/stateCode", "32", "30", "30");
        row(LF::pincode, "address/pincode", "682016", "682017", 682017);
        // Each counter is typed as its loaded value plus 100, here 12 to 112, so the new values
        // differ from each other and from the loaded ones. A value saved under another counter's
        // key can't be mistaken for the right one.
        row(LF::skuSeq, "skuSeq", "12", "112", 112);
        row(LF::invoiceNoSeq, "invoiceNoSeq", "11", "111", 111);
        row(LF::rInvoiceNoSeq, "rInvoiceNoSeq", "13", "113", 113);
        row(LF::purchaseNoSeq, "purchaseNoSeq", "14", "114", 114);
        row(LF::rPurchaseNoSeq, "rPurchaseNoSeq", "15", "115", 115);
        row(LF::transactionNoSeq, "transactionNoSeq", "16", "116", 116);
        row(LF::paymentNoSeq, "paymentNoSeq", "17", "117", 117);
        row(LF::receiptNoSeq, "receiptNoSeq", "18", "118", 118);
        row(LF::journalNoSeq, "journalNoSeq", "19", "119", 119);
        row(LF::jobSheetSeq, "jobSheetSeq", "20", "120", 120);
    }
    // Each of the 22 fields loads from its key and saves into it; the rest of the body is the record
    // as it came.
    void locationFields() {
        QFETCH(int, field);
        QFETCH(QString, key);
        QFETCH(QString, loaded);
        QFETCH(QString, typed);
        QFETCH(QJsonValue, saved);
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(QJsonObject{})), "PATCH");
        auto* c = locationEditor(fullLocation());
        QVERIFY(c->isEdit.value());
        QCOMPARE(c->fields[field].text.value(), loaded);
        c->fields[field].setText(typed);
        QVERIFY(test::await(c->saveHandler()));
        const QList<test::RecordedRequest> sent = requestsTo("location", "PATCH");
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent.first().json().toObject();
        QCOMPARE(valueAt(body, key), saved);
        // Everything else goes back as it came.
        QJsonObject expected = fullLocation();
        // Builds the expected body from an untouched record with just the one key changed. A key
        // in two parts belongs to the nested address, one without a slash to the record itself.
        const QStringList parts = key.split(QLatin1Char('/'));
        if (parts.size() == 2) {
            // value() returns a copy, so the changed address has to be inserted back; editing the
            // copy alone would leave the expected body as it was.
            QJsonObject a = expected.value("address").toObject();
            a.insert(parts[1], saved);
            expected.insert("address", a);
        } else {
            expected.insert(key, saved);
        }
        // Compares whole values, so for a change inside the address the other seven address keys
        // are compared too. The two times are left out because their text may be formatted
        // differently on the way back; createdAt is compared below as far as the seconds.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (it.key() != "createdAt" && it.key() != "updatedAt") QCOMPARE(body.value(it.key()), it.value());
        QVERIFY(body.value("createdAt").toString().startsWith(QStringLiteral("2024-01-02T03:04:05")));
    }

    // The body's keys in the record's order; empty phone and pin code go as null.
    void locationBodyOrder() {
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(QJsonObject{})), "PATCH");
        auto* c = locationEditor(fullLocation());
        c->text(LF::phone).setText(QString());
        c->text(LF::pincode).setText(QString());
        QVERIFY(test::await(c->saveHandler()));
        // The order is read from the raw bytes. A parsed QJsonObject keeps its keys sorted, so the
        // order in which they were sent is gone after parsing.
        const QByteArray raw = requestsTo("location", "PATCH").first().body;
        const QStringList order{"address",       "invoiceNoSeq", "skuSeq",         "rInvoiceNoSeq",
                                "purchaseNoSeq", "journalNoSeq", "rPurchaseNoSeq", "transactionNoSeq",
                                "paymentNoSeq",  "jobSheetSeq",  "receiptNoSeq",   "taxNo",
                                "_id",           "name",         "business",       "contactNo",
                                "contactNo2",    "mailId",       "website",        "createdAt",
                                "updatedAt",     "__v",          "currency",       "financialYear"};
        // Starts at -1 so that a first key found at position 0 would count. A missing key gives -1
        // from indexOf(), which is never greater than the last position, so the same check catches
        // absent keys and misplaced ones.
        qsizetype at = -1;
        for (const QString& k : order) {
            // The quotes and the colon keep "contactNo" from matching inside "contactNo2". "_id"
            // and "name" also occur inside currency, but indexOf() takes the first hit, which is
            // the outer one because currency comes after both.
            const QByteArray quoted = QByteArray("\"") + k.toLatin1() + QByteArray("\":");
            const qsizetype here = raw.indexOf(quoted);
            QVERIFY2(here > at, qPrintable(k));
            at = here;
        }
        // Cuts the address out of the body so that its keys are searched for in that part alone.
        // This works because the loop above has already shown that address comes before
        // invoiceNoSeq.
        const QByteArray address =
            raw.mid(raw.indexOf("\"address\":"), raw.indexOf("\"invoiceNoSeq\"") - raw.indexOf("\"address\":"));
        at = -1;
        for (const char* k :
             {"buildingNo", "address1", "address2", "landmark", "State", "Country", "pincode", "stateCode"}) {
            const QByteArray quoted = QByteArray("\"") + QByteArray(k) + QByteArray("\":");
            const qsizetype here = address.indexOf(quoted);
            QVERIFY2(here > at, k);
            at = here;
        }
        const QJsonObject body = QJsonDocument::fromJson(raw).object();
        // Reads the same bytes as JSON for the values. Comparing with Null is stricter than
        // looking for an empty text or zero: a key left out would be Undefined and would fail.
        QCOMPARE(body.value("contactNo"), QJsonValue(QJsonValue::Null));
        QCOMPARE(valueAt(body, "address/pincode"), QJsonValue(QJsonValue::Null));
    }

    void locationRejected_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Shared by the counter, pin code and phone rows. The name is the exception, with a
        // message of its own for being empty.
        const QString wrong = QStringLiteral("Some fields are missing/wrong value");
        QTest::newRow("empty counter") << int(LF::journalNoSeq) << "" << wrong;
        QTest::newRow("letters in a counter") << int(LF::skuSeq) << "12a" << wrong;
        QTest::newRow("decimal counter") << int(LF::paymentNoSeq) << "1.5" << wrong;
        // The important row for checking everything first: a save that wrote each field as soon as
        // it had passed would already have stored the new name and phone by the time it reached
        // this counter.
        QTest::newRow("last counter empty") << int(LF::jobSheetSeq) << "" << wrong;
        QTest::newRow("pin code with letters") << int(LF::pincode) << "68x016" << wrong;
        QTest::newRow("phone of 16 digits") << int(LF::phone) << "9847000001234567" << wrong;
        // An ordinary integer conversion accepts a leading plus, so this number would pass a check
        // that only tried to convert it. The form refuses it all the same.
        QTest::newRow("phone with a sign") << int(LF::phone) << "+919847000001" << wrong;
        QTest::newRow("empty name") << int(LF::name) << ""
                                    << "This field can't be empty";
    }
    // A wrong field stops the save before anything is written or sent: the record stays as it was.
    void locationRejected() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        test::ToastRecorder toasts;
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(QJsonObject{})), "PATCH");
        auto* c = locationEditor(fullLocation());
        // Two valid edits go in before the wrong one, so there is something that could be written
        // too early. In the rows that test the name or the phone itself, the wrong text typed last
        // replaces the valid one.
        c->text(LF::name).setText(QStringLiteral("Renamed"));
        c->text(LF::phone).setText(QStringLiteral("9847111111"));
        c->fields[field].setText(typed);
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{message});
        QCOMPARE(toasts.toasts.first().type, AlertType::error);
        QVERIFY(requestsTo("location").isEmpty());
        // Reads the controller's record, not the text fields: those hold "Renamed" and the new
        // phone by now, while the record must still have the loaded values.
        const QJsonObject record = c->location.value().toJson();
        QCOMPARE(record.value("name").toString(), QStringLiteral("Kochi Main Store"));
        QCOMPARE(record.value("contactNo"), QJsonValue(9847000001LL));
        QCOMPARE(record.value("skuSeq"), QJsonValue(12));
    }

    // A location without an address gets one for what was typed; a refused save leaves the record.
    void locationWithoutAddress() {
        QJsonObject bare = fullLocation();
        bare.remove("address");
        test::ToastRecorder toasts;
        m_server->on(kApi + "location", ScriptedAnswer::json(QJsonObject{{"response", "Try later"}}, 500), "PATCH");
        auto* c = locationEditor(bare);
        QCOMPARE(c->text(LF::address1).text.value(), QString());
        // With no address there is no country, and that counts as not India.
        QVERIFY(!c->isIndia());
        c->text(LF::address1).setText(QStringLiteral("Beach Road"));
        c->text(LF::pincode).setText(QStringLiteral("673001"));
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts.messages(), (QStringList{"Try later", "Location Update Failed"}));
        QVERIFY(!c->location.value().address);  // the record changes only once the server took it
        QCOMPARE(c->text(LF::address1).text.value(), QStringLiteral("Beach Road"));
        // The refused request already carried a complete address although the record still has
        // none. The body is thus put together apart from the record, which takes it over only
        // after success.
        const QJsonObject body = requestsTo("location", "PATCH").first().json().toObject();
        QCOMPARE(valueAt(body, "address/address1").toString(), QStringLiteral("Beach Road"));
        QCOMPARE(valueAt(body, "address/pincode"), QJsonValue(673001));
        // Registering the same path and method again replaces the refusing answer, so the next
        // save, with the fields still as typed, is accepted.
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(QJsonObject{})), "PATCH");
        toasts.clear();
        QVERIFY(test::await(c->saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{"Updated succesfully"});
        QVERIFY(c->location.value().address);
    }

    void locationIndia_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("india");
        QTest::newRow("India") << "India" << true;
        QTest::newRow("india") << "india" << false;
        QTest::newRow("INDIA") << "INDIA" << false;
        QTest::newRow("Oman") << "Oman" << false;
        QTest::newRow("none") << "" << false;
    }
    // Only "India" exactly shows the India-only rows, at load and when a country is picked.
    void locationIndia() {
        QFETCH(QString, country);
        QFETCH(bool, india);
        QJsonObject l = fullLocation();
        QJsonObject a = l.value("address").toObject();
        a.insert("Country", country);
        l.insert("address", a);
        auto* c = locationEditor(l);
        QCOMPARE(c->isIndia(), india);
        // Moves away from the row's country first. Without this step the last check could pass on
        // the state left from loading, even if chooseCountry() did nothing.
        c->chooseCountry(QStringLiteral("Oman"));
        QVERIFY(!c->isIndia());
        c->chooseCountry(country);
        QCOMPARE(c->isIndia(), india);
    }

    // A press while a save is on its way sends nothing more.
    void locationOneRequestPerSave() {
        m_unanswered.hold(*m_server, kApi + "location", "PATCH");
        auto* c = locationEditor(fullLocation());
        auto first = c->saveHandler();
        QVERIFY(c->isSaving.value());
        QVERIFY(test::waitUntil([this] { return requestsTo("location", "PATCH").size() == 1; }));
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(requestsTo("location", "PATCH").size(), 1);
    }

    // ---- activity log -------------------------------------------------------------------------

    void activityFigures_data() {
        QTest::addColumn<QJsonObject>("page");
        QTest::addColumn<QList<qint64>>("figures");  // pageNo, limit, from, to, totalDocs, totalPages
        QTest::newRow("all given") << QJsonObject{{"docs", QJsonArray{}}, {"pageNo", 2}, {"limit", 50},
                                                  {"from", 101},          {"to", 150},   {"totalDocs", 400},
                                                  {"totalPages", 8}}
                                   << QList<qint64>{2, 50, 101, 150, 400, 8};
        // An answer with nothing but an empty docs list: the limit falls back to 25, the size
        // asked for, and the other five figures to 0.
        QTest::newRow("none given") << QJsonObject{{"docs", QJsonArray{}}} << QList<qint64>{0, 25, 0, 0, 0, 0};
        QTest::newRow("no limit") << QJsonObject{{"docs", QJsonArray{}}, {"pageNo", 1}, {"totalDocs", 30}}
                                  << QList<qint64>{1, 25, 0, 0, 30, 0};
        // Counts past 32 bits are kept whole; a negative one refuses the counts; text counts as absent.
        const qint64 past32 = (qint64(1) << 31) + 5;
        // The largest value up to which a double holds every whole number exactly. JSON numbers
        // pass through doubles, so the counts can be expected to come back unchanged as far as
        // this.
        const qint64 top53 = qint64(1) << 53;
        // From and to are given as 1 and 25 every time. That makes it visible whether a bad total
        // affects only itself or the other counts too.
        const auto totals = [](const QJsonValue& docs, const QJsonValue& pages) {
            return QJsonObject{{"docs", QJsonArray{}}, {"pageNo", 0},        {"limit", 25}, {"from", 1}, {"to", 25},
                               {"totalDocs", docs},    {"totalPages", pages}};
        };
        QTest::newRow("totals 0") << totals(0, 0) << QList<qint64>{0, 25, 1, 25, 0, 0};
        QTest::newRow("totals 25") << totals(25, 1) << QList<qint64>{0, 25, 1, 25, 25, 1};
        QTest::newRow("totals 2^31 + 5") << totals(double(past32), double(past32))
                                         << QList<qint64>{0, 25, 1, 25, past32, past32};
        QTest::newRow("totals 2^53") << totals(double(top53), double(top53))
                                     << QList<qint64>{0, 25, 1, 25, top53, top53};
        // A negative total takes from and to down with it: they were sent as 1 and 25 and come out
        // as 0. Text in the same place, in the next row, sets only the two totals to 0 and leaves
        // 1 and 25 standing.
        QTest::newRow("totals -1: refused") << totals(-1, -1) << QList<qint64>{0, 25, 0, 0, 0, 0};
        QTest::newRow("totals abc: absent") << totals("abc", "abc") << QList<qint64>{0, 25, 1, 25, 0, 0};
    }
    // The first request asks for page 0 of 25; the answer's figures are taken, 0 for a missing one
    // and 25 for a missing limit.
    void activityFigures() {
        QFETCH(QJsonObject, page);
        QFETCH(QList<qint64>, figures);
        // Must be registered before the controller exists, because putting it in the registry is
        // enough to start the first request.
        m_server->on(kApi + "activitylog", ScriptedAnswer::json(ok(page)), "GET");
        auto* c = Registry::instance().put<ActivityLogController>();
        QVERIFY(test::waitUntil([this] { return !requestsTo("activitylog").isEmpty(); }));
        const test::RecordedRequest first = requestsTo("activitylog").first();
        QCOMPARE(first.query.queryItemValue("pageNo"), QStringLiteral("0"));
        QCOMPARE(first.query.queryItemValue("limit"), QStringLiteral("25"));
        // The request reaching the server, awaited above, doesn't mean that its answer has been
        // taken in. The figures are therefore compared inside a second wait, all six at once.
        QVERIFY(test::waitUntil([&] {
            return QList<qint64>{c->pageNo(), c->limit(), c->from(), c->to(), c->totalDocs(), c->totalPages()} ==
                   figures;
        }));
    }

    // A failure keeps the shown page and its figures after "Activity Logs Fetching Failed"; a new
    // page size is kept for the next request.
    void activityFailureAndSize() {
        test::ToastRecorder toasts;
        const QJsonObject page{{"docs", QJsonArray{logDoc("2026-03-04T05:06:07.000Z", "Sale edited")}},
                               {"pageNo", 0},
                               {"limit", 25},
                               {"from", 1},
                               {"to", 1},
                               {"totalDocs", 1},
                               {"totalPages", 1}};
        m_server->on(kApi + "activitylog", ScriptedAnswer::json(ok(page)), "GET");
        auto* c = Registry::instance().put<ActivityLogController>();
        QVERIFY(test::waitUntil([c] { return c->logs.size() == 1; }));
        // Replaces the good answer only after the first page has arrived. Done earlier, the
        // controller's own first request could meet the failure, and there would be no shown page
        // to keep.
        m_server->on(kApi + "activitylog", ScriptedAnswer::json(QJsonObject{{"response", "Server down"}}, 500), "GET");
        test::await(c->getData(3, 50));
        QCOMPARE(toasts.messages(), (QStringList{"Server down", "Activity Logs Fetching Failed"}));
        QCOMPARE(c->logs.size(), 1);
        QCOMPARE(c->logs.at(0).description.value_or(QString()), QStringLiteral("Sale edited"));
        QCOMPARE(c->totalDocs(), 1);
        // The failed request asked for what the pager chose, and the next one asks for that again.
        QCOMPARE(requestsTo("activitylog").last().query.queryItemValue("limit"), QStringLiteral("50"));
        // This answer repeats the page and size from the query. The controller can therefore show
        // 3 and 50 at the end only if it really asked for them, not because a fixed answer said
        // so.
        m_server->on(
            kApi + "activitylog",
            [](const test::RecordedRequest& r) {
                return ScriptedAnswer::json(ok(QJsonObject{{"docs", QJsonArray{}},
                                                           {"pageNo", r.query.queryItemValue("pageNo").toInt()},
                                                           {"limit", r.query.queryItemValue("limit").toInt()}}));
            },
            "GET");
        // Called without a page or size, so both must come from what getData(3, 50) left behind,
        // even though that request failed.
        test::await(c->getActivityLogs());
        QCOMPARE(requestsTo("activitylog").last().query.queryItemValue("limit"), QStringLiteral("50"));
        QCOMPARE(requestsTo("activitylog").last().query.queryItemValue("pageNo"), QStringLiteral("3"));
        QCOMPARE(c->limit(), 50);
        QCOMPARE(c->pageNo(), 3);
    }

    // Quick pager clicks: an older answer that comes last is dropped; the latest page stays.
    void activityLatestAnswerOnly() {
        HeldServer held;
        // Replaces the address set by init(), so the requests go to the held server, where the
        // test decides when and in what order each one is answered. It must come before the
        // controller is registered.
        installation::setApiBaseUrl(held.server.origin() + "/api/v1");
        auto* c = Registry::instance().put<ActivityLogController>();
        // The controller's own first request has to be in before the next two are started, since
        // held requests are answered by their index: 0 is this one, 1 and 2 are the calls below.
        QVERIFY(test::waitUntil([&] { return held.lines.size() == 1; }));
        auto second = c->getData(1, 25);
        auto third = c->getData(2, 25);
        QVERIFY(test::waitUntil([&] { return held.lines.size() == 3; }));
        const auto pageOf = [](int n, const char* what) {
            return ok(QJsonObject{{"docs", QJsonArray{logDoc("2026-03-04T05:06:07.000Z", QString::fromLatin1(what))}},
                                  {"pageNo", n},
                                  {"limit", 25},
                                  {"totalDocs", 75},
                                  {"totalPages", 3}});
        };
        // The newest request is answered first. Once page 2 is shown, the answers for pages 1 and
        // 0 arrive late, as they might on a slow connection.
        held.answer(2, pageOf(2, "third page"));
        QVERIFY(test::waitUntil([c] { return c->pageNo() == 2 && c->logs.size() == 1; }));
        held.answer(1, pageOf(1, "second page"));
        held.answer(0, pageOf(0, "first page"));
        // Both older coroutines end; neither may touch the page.
        test::await(std::move(second));
        // Checked only after the second call has ended, so its late answer has been dealt with by
        // then. Checking straight after sending it could pass merely because nothing had been read
        // yet.
        QCOMPARE(c->pageNo(), 2);
        QCOMPARE(c->logs.at(0).description.value_or(QString()), QStringLiteral("third page"));
        QVERIFY(held.lines.at(2).contains("pageNo=2"));
    }

    // Both pagers hand the owner the same (page, size) for the same action.
    void pagersReportAlike_data() {
        // Page and size are what the owner should be told, starting from page 2 with 50 per page.
        // Pages count from 0, so the last of 8 is page 7. A new size starts again at page 0, and
        // "All" is reported as the total number of documents, 370.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("size");
        QTest::newRow("next") << "next" << 3 << 50;
        QTest::newRow("previous") << "previous" << 1 << 50;
        QTest::newRow("first by long press") << "longPrevious" << 0 << 50;
        QTest::newRow("last by long press") << "longNext" << 7 << 50;
        QTest::newRow("a page") << "page5" << 5 << 50;
        QTest::newRow("size 100") << "size100" << 0 << 100;
        QTest::newRow("All") << "sizeAll" << 0 << 370;
    }
    void pagersReportAlike() {
        QFETCH(QString, action);
        QFETCH(int, page);
        QFETCH(int, size);
        // The figures fit together: page 2 counted from 0 with 50 per page runs from 2 × 50 + 1 =
        // 101 to 150, and 370 documents need 8 pages, the last one holding 20. The limit is a text
        // here, while the pagers report the size as a number.
        const PaginationFigures figures{
            .from = 101, .to = 150, .totalDocs = 370, .pageNo = 2, .limit = QStringLiteral("50"), .totalPages = 8};
        QList<QPair<int, int>> older, newer;
        PaginationWidget a(figures, [&](int p, int s) { older.append({p, s}); });
        PaginationWidgetV2 b(figures, [&](int p, int s) { newer.append({p, s}); });
        QVERIFY(a.isOlderLook());
        QVERIFY(!b.isOlderLook());
        // PaginationWidget derives from PaginationWidgetV2, so one loop can drive both. The cast
        // is needed because the elements of a braced list must have the same type for the loop to
        // accept it.
        for (PaginationWidgetV2* w : {static_cast<PaginationWidgetV2*>(&a), &b}) {
            if (action == "next")
                w->tapNext();
            else if (action == "previous")
                w->tapPrevious();
            else if (action == "longPrevious")
                w->longPressPrevious();
            else if (action == "longNext")
                w->longPressNext();
            else if (action == "page5")
                w->tapPage(5);
            else if (action == "size100")
                w->choosePageSize(QStringLiteral("100"));
            else if (action == "sizeAll")
                w->choosePageSize(QStringLiteral("All"));
        }
        // A list with exactly one pair: a pager that reported the same action twice, or not at
        // all, would fail here just like one that reported the wrong page.
        const QList<QPair<int, int>> expected{{page, size}};
        QCOMPARE(older, expected);
        QCOMPARE(newer, expected);
    }
};

KEMORA_TEST_MAIN(TestAdminEditors)
}  // namespace tst_admin_editors
#include "tst_admin_editors.moc"
