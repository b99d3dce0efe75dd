// Live order changes reaching the order list and the table grid, without a server in between:
// the event handler of the service is fed the server's payloads directly.
#include "app/helpers/socket_service.h"
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/orders/stream_handlers/collection_change_handler.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <memory>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_order_events {

using kemora::orders::CollectionChangeEventHandler;
using namespace kemora;

namespace {

// The id doubles as the name, for the table and for its group.
QJsonObject table(const char* id, const char* group) {
    return {{"_id", id}, {"name", id}, {"parentGroup", QJsonObject{{"_id", group}, {"name", group}}}};
}
// The tables go in as whole objects, each with its parent group, and not as bare ids.
QJsonObject order(const char* id, const char* no, QJsonArray tables) {
    return {{"_id", id}, {"orderNo", no}, {"table", tables}};
}
// Hands the service a payload as the server would send it. An undefined type or doc leaves its key
// out altogether, which is how the rows with a missing part are made.
void orderEvent(const char* collection, const QJsonValue& type, const QJsonValue& doc) {
    QJsonObject o{{"collection", collection}};
    if (!type.isUndefined()) o.insert("type", type);
    if (!doc.isUndefined()) o.insert("doc", doc);
    SocketService::instance().onDocumentUpdatedHandler(o);
}
// An order without a number gives an empty text, so the result keeps one entry per order and a
// comparison still shows it.
QStringList orderNos(const QList<OrderModel>& orders) {
    QStringList out;
    for (const OrderModel& o : orders) out << o.orderNo.value_or(QString());
    return out;
}

}  // namespace

// The service and its handler last for the whole run, while the registry, the address and the
// scripted server are renewed around each test. Controllers made by one test are therefore gone in
// the next.
class TestOrderEvents : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> api;

private Q_SLOTS:
    // Set once, before any event is sent; without it the service would have no link to the order
    // code tested here.
    void initTestCase() { SocketService::setOrderEventHandler(&CollectionChangeEventHandler::onOrderEvent); }
    // An order list starts by loading its first pages: they come from here, empty.
    void init() {
        // The server comes first, since the address setting is taken from it.
        api = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(api->baseUrl().toString() + "/api/v1");
        const QJsonObject emptyPage{{"success", true}, {"data", QJsonObject{{"docs", QJsonArray{}}}}};
        api->on("/api/v1/order", test::ScriptedAnswer::json(emptyPage));
        api->on("/api/v1/order/kot", test::ScriptedAnswer::json(emptyPage));
    }
    // The controllers go before the server they load from, and the address is reset while that
    // server still exists.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        api.reset();
    }

    // No order screen was ever opened: the controller is made and holds just the order.
    void firstEventMakesTheOrderList() {
        // Made before the event, so that its toast is recorded.
        test::ToastRecorder toasts;
        // Makes sure the controller found below was made by the event and is not left over from
        // another test.
        QVERIFY(!Registry::instance().isRegistered<OrdersController>());
        orderEvent("orders", "update", order("o9", "ORD-9", {}));
        auto* orders = Registry::instance().find<OrdersController>();
        QVERIFY(orders);
        QCOMPARE(orderNos(orders->orders()), QStringList{"ORD-9"});
        QCOMPARE(toasts.messages(), QStringList{"Order Updated"});
    }

    // Follows two orders through three events and checks their place in the list and on the
    // tables. Tables t1 and t2 share group g1, while t1b belongs to g2 and is named by no order.
    void newAndUpdatedOrdersGoFirstAndOnTheirTables() {
        test::TestServer& server = *api;
        server.on(
            "/api/v1/table",
            test::ScriptedAnswer::json(QJsonObject{
                {"success", true}, {"data", QJsonArray{table("t1", "g1"), table("t2", "g1"), table("t1b", "g2")}}}));
        // The answer for the tables is scripted before the controller is registered, so its load
        // finds all three.
        Registry::instance().lazyPut<TablesController>();
        auto* tables = Registry::instance().find<TablesController>();
        // The events must not arrive before the tables are loaded, or there would be nothing to
        // put the orders on.
        QVERIFY(test::waitUntil([&] { return tables->tables.size() == 3; }));
        // As every place that registers the order list builds it: its live orders reach the floor.
        auto* orders = Registry::instance().put<OrdersController>(&point_of_sale_kit::newOrdersController);
        // The list starts as A, B, so that both a new order and a change to the last one visibly
        // move something.
        orders->orders.assign(orderModelsFromJson(R"([{"_id":"a","orderNo":"A"},{"_id":"b","orderNo":"B"}])"));

        test::ToastRecorder toasts;
        // An unknown order goes to the front: A, B becomes C, A, B.
        orderEvent("orders", "new", order("c", "C", {table("t1", "g1")}));
        QCOMPARE(orderNos(orders->orders()), (QStringList{"C", "A", "B"}));
        // A known order is matched by its id, not its number: "b" leaves the last place and comes
        // back first as B2, giving B2, C, A with no second entry. It also sits on two tables at
        // once.
        orderEvent("orders", "update", order("b", "B2", {table("t1", "g1"), table("t2", "g1")}));
        QCOMPARE(orderNos(orders->orders()), (QStringList{"B2", "C", "A"}));
        orderEvent("orders", "update", order("c", "C2", {table("t1", "g1")}));
        QCOMPARE(orderNos(orders->orders()), (QStringList{"C2", "B2", "A"}));

        // The floor keeps its own order: t1 lists B2 before C2, although the order list now has C2
        // first.
        QCOMPARE(orderNos(tables->tables.at(0).orders), (QStringList{"B2", "C2"}));  // C replaced, not doubled
        QCOMPARE(orderNos(tables->tables.at(1).orders), QStringList{"B2"});
        QVERIFY(tables->tables.at(2).orders.isEmpty());  // another group
        // One toast for each of the three events.
        QCOMPARE(toasts.messages().size(), 3);
    }

    // Type and doc are JSON values, not texts, so that a row can leave them undefined or give the
    // wrong kind.
    void eventsThatChangeNothing_data() {
        QTest::addColumn<QString>("collection");
        QTest::addColumn<QJsonValue>("type");
        QTest::addColumn<QJsonValue>("doc");
        // A toast does not mean a change: every "orders" row here expects one although the list
        // stays as it was, and only the other collection is silent.
        QTest::addColumn<int>("toasts");
        QTest::newRow("products") << "products" << QJsonValue("update") << QJsonValue(QJsonObject{{"_id", "p"}}) << 0;
        QTest::newRow("orders, no type") << "orders" << QJsonValue(QJsonValue::Undefined)
                                         << QJsonValue(order("x", "X", {})) << 1;
        QTest::newRow("orders, no doc") << "orders" << QJsonValue("new") << QJsonValue(QJsonValue::Undefined) << 1;
        QTest::newRow("orders, doc not an object") << "orders" << QJsonValue("new") << QJsonValue("x") << 1;
        // The doc names "x", an order the list does not hold; it must not be added by a deletion.
        QTest::newRow("orders, deleted") << "orders" << QJsonValue("delete") << QJsonValue(order("x", "X", {})) << 1;
    }
    void eventsThatChangeNothing() {
        QFETCH(QString, collection);
        QFETCH(QJsonValue, type);
        QFETCH(QJsonValue, doc);
        QFETCH(int, toasts);
        test::ToastRecorder recorder;
        // Registered without the builder used above, as only the order list is looked at here and
        // no tables are involved.
        auto* orders = Registry::instance().put<OrdersController>();
        // One known order stands in the list, so both an addition and a loss would be noticed.
        orders->orders.assign(orderModelsFromJson(R"([{"_id":"a","orderNo":"A"}])"));
        orderEvent(collection.toUtf8().constData(), type, doc);
        QCOMPARE(orderNos(orders->orders()), QStringList{"A"});
        QCOMPARE(recorder.messages().size(), toasts);
    }
};

KEMORA_TEST_MAIN(TestOrderEvents)
}  // namespace tst_order_events
#include "tst_order_events.moc"
