// The restaurant floor's controller against a real HTTP server, without a window: grouping in
// first-seen order, the group names, the selected group, the loading flag and a failed load, the
// orders of an order page and of live changes on their tables, orders kept over a table reload, and
// "View" of an order card by the user's rights.
#include "app/data/models/order_model.h"
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace tst_tables_controller {

using namespace kemora;
using kemora::test::ScriptedAnswer;

namespace {

// A table as the server sends it, with its name derived from the id: "t1" becomes "T1", and group
// "B" gets the name "Group B". An empty group leaves the "parentGroup" key out altogether instead
// of sending an empty object.
QJsonObject table(const QString& id, const QString& group, int chairs = 4) {
    QJsonObject t{{"_id", id}, {"name", id.toUpper()}, {"chairs", chairs}, {"shape", "Rectangle"}};
    if (!group.isEmpty())
        t.insert("parentGroup", QJsonObject{{"_id", group}, {"name", QString(QStringLiteral("Group ") + group)}});
    return t;
}

QJsonObject answer(const QJsonArray& tables) {
    return QJsonObject{{"success", true}, {"data", tables}};
}

// An order on `tables`, each given as "table@group".
OrderModel order(const QString& id, const QStringList& tables) {
    QJsonArray list;
    for (const QString& t : tables) {
        const QStringList parts = t.split(QLatin1Char('@'));
        // split gives at least one part, so at(0) always exists, while value(1) gives an empty
        // string when there is no '@'. "t1@A" is t1 in group A; a bare "t1" would be a table
        // without a group.
        list.append(table(parts.at(0), parts.value(1)));
    }
    const QJsonObject o{{"_id", id}, {"orderNo", QString(QStringLiteral("N-") + id)}, {"table", list}};
    // The order goes through JSON text and the list parser, so its tables and their groups are
    // filled from the same keys a server answer would carry. first() relies on the parser giving
    // back the one order put in.
    return orderModelsFromJson(QJsonDocument(QJsonArray{o}).toJson()).first();
}

// A missing id becomes an empty string, so it shows up as a difference in the comparison rather
// than ending the test with an exception.
QStringList ids(const QList<TableModel>& tables) {
    QStringList out;
    for (const TableModel& t : tables) out << t.id.value_or(QString());
    return out;
}

QStringList orderIds(const QList<OrderModel>& orders) {
    QStringList out;
    for (const OrderModel& o : orders) out << o.id.value_or(QString());
    return out;
}

// Null when no table has the id. The tests use the result without a check, so they ask only for
// ids that they have put in the served list.
const TableModel* byId(const TablesController* c, const QString& id) {
    for (const TableModel& t : c->tables.value())
        if (t.id == id) return &t;
    return nullptr;
}

}  // namespace

class TestTablesController : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;

    // A controller whose first load has ended.
    TablesController* loaded() {
        auto* c = Registry::instance().put<TablesController>();
        // Both conditions are needed: before the first request has gone out the controller may
        // also say that it is not loading. On a timeout the caller gets null, which is why each
        // test checks the pointer first.
        if (!test::waitUntil([this, c] { return !c->isLoading() && !server->requestsTo("/table").isEmpty(); }))
            return nullptr;
        return c;
    }

private Q_SLOTS:
    void init() {
        // Every test gets its own server, and the base URL is set here, before a test makes a
        // controller, because making one already sends the "/table" request.
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
    }
    void cleanup() {
        timing::setScale(1.0);
        // The registry is emptied while the server still exists, so the registered controllers are
        // let go before the server they talk to. The scale is put back because viewOrder shortens
        // the delays.
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    void groupsInFirstSeenOrder() {
        server->on("/table", ScriptedAnswer::json(answer({table("t1", "B"), table("t2", "A"), table("t3", "B"),
                                                          table("t4", ""), table("t5", "C")})));
        TablesController* c = loaded();
        QVERIFY(c);
        QCOMPARE(ids(c->tables.value()), (QStringList{"t1", "t2", "t3", "t4", "t5"}));
        // Five tables make three groups: B is seen first with t1, A with t2, C with t5. t3 joins
        // the existing B, and t4 opens no group, though it stays in the full list above.
        QCOMPARE(c->tablesByGroup.size(), 3);
        QCOMPARE(c->tablesByGroup.at(0).groupId, QStringLiteral("B"));
        QCOMPARE(ids(c->tablesByGroup.at(0).tables), (QStringList{"t1", "t3"}));
        QCOMPARE(ids(c->tablesByGroup.at(1).tables), QStringList{"t2"});
        QCOMPARE(c->getTableGroups(), (QStringList{"Group B", "Group A", "Group C"}));
        // The table without a group is in no tab; the selected group follows the index.
        QCOMPARE(ids(c->selectedGroupTables()), (QStringList{"t1", "t3"}));
        c->selectedGroupIndex.set(1);
        QCOMPARE(ids(c->selectedGroupTables()), QStringList{"t2"});
        // Index 3 is one past the last of the three groups. The answer is an empty list, not an
        // access out of range.
        c->selectedGroupIndex.set(3);
        QVERIFY(c->selectedGroupTables().isEmpty());
    }

    void loadingFlagAndFailedLoad() {
        server->on("/table", ScriptedAnswer::json(answer({table("t1", "A")})));
        TablesController* c = loaded();
        QVERIFY(c);
        // The first load had to succeed, so that there is a list to keep; only now is the same
        // path scripted to fail.
        server->on("/table", ScriptedAnswer::json(QJsonObject{{"success", false}}, 500));
        test::ToastRecorder toasts;
        auto reload = c->getTables();
        // Checked between the call and the wait: the flag has to be up as soon as getTables()
        // returns its task, before any answer can have been handled.
        QVERIFY(c->isLoading());
        test::await(std::move(reload));
        QVERIFY(!c->isLoading());
        QCOMPARE(ids(c->tables.value()), QStringList{"t1"});  // the old list stays
        QCOMPARE(c->tablesByGroup.size(), 1);
        QVERIFY(toasts.messages().contains(QStringLiteral("Table Get Failed")));
    }

    void ordersOnTables_data() {
        QTest::addColumn<QList<OrderModel>>("page");
        QTest::addColumn<QStringList>("onT1");
        QTest::addColumn<QStringList>("onT2");
        QTest::addColumn<QStringList>("onT3");
        QTest::newRow("one order on two tables") << QList<OrderModel>{order("o1", {"t1@A", "t2@A"})}
                                                 << QStringList{"o1"} << QStringList{"o1"} << QStringList{};
        QTest::newRow("page order kept") << QList<OrderModel>{order("o1", {"t1@A"}), order("o2", {"t1@A"}),
                                                              order("o3", {"t3@B"})}
                                         << QStringList{"o1", "o2"} << QStringList{} << QStringList{"o3"};
        // All three orders miss. "zz" is not on the floor, o3 names no table, and o2 names t1
        // under group B although it was served under A. So a table is matched by its group as well
        // as by its id.
        QTest::newRow("unknown tables skipped")
            << QList<OrderModel>{order("o1", {"zz@A"}), order("o2", {"t1@B"}), order("o3", {})} << QStringList{}
            << QStringList{} << QStringList{};
    }
    void ordersOnTables() {
        QFETCH(QList<OrderModel>, page);
        server->on("/table", ScriptedAnswer::json(answer({table("t1", "A"), table("t2", "A"), table("t3", "B")})));
        TablesController* c = loaded();
        QVERIFY(c);
        // This order sits on all three tables first, so an id "old" left on any of them would show
        // that the next page was added to the orders instead of replacing them.
        c->setTableOrders({order("old", {"t1@A", "t2@A", "t3@B"})});  // replaced by the next page
        c->setTableOrders(page);
        QTEST(orderIds(byId(c, "t1")->orders), "onT1");
        QTEST(orderIds(byId(c, "t2")->orders), "onT2");
        QTEST(orderIds(byId(c, "t3")->orders), "onT3");
        // The grouped lists show the same orders.
        QTEST(orderIds(c->tablesByGroup.at(0).tables.at(0).orders), "onT1");
    }

    void liveOrderOnceAndLast() {
        server->on("/table", ScriptedAnswer::json(answer({table("t1", "A"), table("t2", "A")})));
        TablesController* c = loaded();
        QVERIFY(c);
        c->setTableOrders({order("o1", {"t1@A"}), order("o2", {"t1@A"})});
        // o1 is already first on t1. Coming again it is taken from its old place and put last, so
        // [o1, o2] becomes [o2, o1] and not [o1, o2, o1]. The unknown table beside it is passed
        // over.
        c->setTableOrder(order("o1", {"t1@A", "zz@A"}));
        QCOMPARE(orderIds(byId(c, "t1")->orders), (QStringList{"o2", "o1"}));
        c->setTableOrder(order("o3", {"t2@A"}));
        QCOMPARE(orderIds(byId(c, "t2")->orders), QStringList{"o3"});
        QCOMPARE(orderIds(c->tablesByGroup.at(0).tables.at(1).orders), QStringList{"o3"});
    }

    // Busy tables stay busy when the tables load again: the running orders come back at once.
    void reloadKeepsOrders() {
        server->on("/table", ScriptedAnswer::json(answer({table("t1", "A"), table("t2", "A")})));
        server->on("/order",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", QJsonArray{}}}}}));
        server->on("/order/kot",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", QJsonArray{}}}}}));
        auto* orders = Registry::instance().put<OrdersController>();
        QVERIFY(test::waitUntil([orders] { return !orders->isLoading(); }));
        // Assigned only after the controller's own load has ended with its empty page, since that
        // load would otherwise replace this order.
        orders->orders.assign({order("o1", {"t2@A"})});
        TablesController* c = loaded();
        QVERIFY(c);
        QCOMPARE(orderIds(byId(c, "t2")->orders), QStringList{"o1"});
        // The served tables carry no orders, so the second load starts from bare tables. The order
        // can only come back from the orders controller, as nothing here calls setTableOrders.
        test::await(c->getTables());
        QCOMPARE(orderIds(byId(c, "t2")->orders), QStringList{"o1"});
        QCOMPARE(orderIds(c->tablesByGroup.at(0).tables.at(1).orders), QStringList{"o1"});
        QVERIFY(byId(c, "t1")->orders.isEmpty());
    }

    // "View": refused with "No Permission" (the point of sale left alone), else the point of sale
    // starts afresh and opens on the order, editing it, with its sale when it has one.
    void viewOrder_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QString>("addedBy");
        QTest::addColumn<bool>("withSale");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("administrator") << true << "u-x" << false << true;
        QTest::newRow("administrator, billed order") << true << "u-x" << true << true;
        // The signed-in user is "u-me". With the right to see just their own orders, the order
        // opens when "addedBy" has that id and is refused in the next row, where it is "u-x".
        QTest::newRow("own orders, added it") << false << "u-me" << false << true;
        QTest::newRow("own orders, neither added nor serves") << false << "u-x" << false << false;
    }
    void viewOrder() {
        QFETCH(bool, admin);
        QFETCH(QString, addedBy);
        QFETCH(bool, withSale);
        QFETCH(bool, admitted);
        auto* session = Registry::instance().putPermanent<UserstateController>();
        UserModel user;
        user.id = QStringLiteral("u-me");
        user.admin = admin;
        UserRoleModel role;
        // The administrator rows carry this limited role too, so they show that the admin flag
        // goes before the role's permissions.
        role.permissions = QStringList{QStringLiteral("View Own Orders")};
        user.role = role;
        session->user.set(user);
        QJsonObject o{{"_id", "o1"},
                      {"orderNo", "N-1"},
                      {"addedBy", QJsonObject{{"_id", addedBy}, {"name", "A"}}},
                      {"table", QJsonArray{table("t1", "A")}}};
        if (withSale) o.insert("invoiceId", QJsonObject{{"_id", "s-1"}, {"invoiceNo", "INV-1"}});
        const OrderModel order = OrderModel::fromJson(o);
        QList<QVariantList> opened;
        TablesController floor;
        // The hook collects the route's arguments, so the test needs no navigator. Other routes
        // are ignored.
        floor.openRoute = [&opened](const QString& route, const QVariant& args) {
            if (route == QStringLiteral("/pos-v2")) opened.append(args.toList());
        };
        timing::setScale(0.1);
        // Registered beforehand so that its removal can be seen: it must be gone after an admitted
        // "View" and still there after a refused one.
        Registry::instance().lazyPut<PosV2Controller>();
        test::ToastRecorder toasts;
        floor.openOrder(order);
        QCOMPARE(toasts.messages(), admitted ? QStringList{} : QStringList{"No Permission"});
        QCOMPARE(Registry::instance().isRegistered<PosV2Controller>(), !admitted);
        if (!admitted) {
            // The route opens with a delay, so an empty list right after the call would prove
            // nothing. The refused case waits the delay out before it passes.
            QVERIFY(!test::waitUntil([&] { return !opened.isEmpty(); }, timing::scaled(600)));
            return;
        }
        QTRY_COMPARE(opened.size(), 1);
        // In order: the route, whether there is a sale, the sale, a flag that is true here,
        // whether an existing order is edited, and the order. Without a sale the third one
        // converts to an empty object, whose "_id" reads as an empty string.
        const QVariantList args = opened.first();
        QCOMPARE(args.size(), 6);
        QCOMPARE(args.at(0).toString(), QStringLiteral("/pos-v2"));
        QCOMPARE(args.at(1).toBool(), withSale);
        QCOMPARE(args.at(2).toJsonObject().value("_id").toString(), withSale ? QStringLiteral("s-1") : QString());
        QCOMPARE(args.at(3).toBool(), true);
        QCOMPARE(args.at(4).toBool(), true);
        QCOMPARE(args.at(5).toJsonObject().value("_id").toString(), QStringLiteral("o1"));
    }
};

KEMORA_TEST_MAIN(TestTablesController)
}  // namespace tst_tables_controller
#include "tst_tables_controller.moc"
