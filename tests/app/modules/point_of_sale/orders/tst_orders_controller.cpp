// The restaurant orders controller against a real HTTP server, without a window: the first requests
// key by key, the order and ticket tabs, paging and the answer's fallbacks, the ticket search as one
// value, the latest answer per list with its own loading flag, the status changes of a ticket and of
// an order, the point-of-sale openings by permission, and live orders from the real socket.io peer
// (moved to the top, kept over a load that was under way). Also the texts of the cards.
#include "app/data/models/order_model.h"
#include "app/helpers/socket_service.h"
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/orders/stream_handlers/collection_change_handler.h"
#include "app/modules/point_of_sale/orders/widgets/order_cards.h"
#include "app/modules/point_of_sale/tables/views/tables_large_screen_view.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/replies.h"
#include "tests/support/socketio_peer.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

namespace tst_orders_controller {

using namespace kemora;
using kemora::test::ScriptedAnswer;
using Items = QList<QPair<QString, QString>>;

namespace {

// Wraps the documents in a full answer with default paging facts counted from them: one document
// gives to, totalDocs and totalPages of 1. `more` overrides single keys, and a null value there
// removes the key altogether, which is how the tests produce an answer that lacks it.
QJsonObject ordersPage(const QJsonArray& docs, const QJsonObject& more = {}) {
    QJsonObject page{{"docs", docs},    {"pageNo", 0}, {"limit", 25},      {"totalDocs", docs.size()},
                     {"totalPages", 1}, {"from", 1},   {"to", docs.size()}};
    for (auto it = more.begin(); it != more.end(); ++it) {
        if (it.value().isNull())
            page.remove(it.key());
        else
            page.insert(it.key(), it.value());
    }
    return QJsonObject{{"success", true}, {"data", page}};
}

// Builds an order with the keys the tests rely on. Unlike in ordersPage(), a null in `more` is
// inserted as it is; to drop a key, a test has to remove it from the result.
QJsonObject orderJson(const QString& id, const QString& type = QStringLiteral("Dine In"),
                      const QJsonObject& more = {}) {
    QJsonObject o{
        {"_id", id}, {"orderNo", QString(QStringLiteral("ORD-") + id)}, {"orderType", type}, {"isCanceled", false}};
    for (auto it = more.begin(); it != more.end(); ++it) o.insert(it.key(), it.value());
    return o;
}

// Returns the query as decoded pairs in the order they were sent. Comparing such lists checks
// order and duplicates as well as values, and "Dine In" can be written with its space.
Items queryItems(const test::RecordedRequest& r) {
    return r.query.queryItems(QUrl::FullyDecoded);
}

// The ids in list order, with an empty text for an order without one, so that the position in the
// list can be compared too.
QStringList orderIds(const OrdersController* c) {
    QStringList out;
    for (const OrderModel& o : c->orders.value()) out << o.id.value_or(QString());
    return out;
}

bool drainReplies() {
    return test::repliesDrained();
}

// No permissions at all (std::nullopt) gives a user without a role, while an empty list gives a
// role that permits nothing. The permission tests need the first case for "no role".
UserModel userWith(const QString& id, bool admin, std::optional<QStringList> permissions) {
    UserModel u;
    u.id = id;
    u.admin = admin;
    if (permissions) {
        UserRoleModel role;
        role.permissions = *permissions;
        u.role = role;
    }
    return u;
}

}  // namespace

// The tests drive the controller from the registry and read back its lists, flags and paging
// facts. A usual test scripts the answers, calls loaded(), clears the recorded requests and then
// makes one change, so that the counts cover that change alone. Scripts must come before loaded(),
// because building the controller starts both lists. The socket.io peer is shared by the whole
// run; the HTTP server, registry and session are new for each test.
class TestOrdersController : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Points into the registry, which cleanup() resets; init() sets it again before the next test
    // uses it.
    UserstateController* session = nullptr;
    // Started once in initTestCase() and stopped at the end, so tests share the process but open
    // their own connection in connectPeer().
    test::PeerServer peer{{}};

    void signIn(const UserModel& user) { session->user.set(user); }

    // The controller as the screen's binding builds it, once its two first loads have ended.
    OrdersController* loaded() {
        // The factory is only stored here; find() on the next line builds the controller, and that
        // is when its first requests leave.
        Registry::instance().lazyPut<OrdersController>(&point_of_sale_kit::newOrdersController, Scope::Session);
        auto* c = Registry::instance().find<OrdersController>();
        // A null result says that the loads did not end in time. QVERIFY cannot be used here
        // because it returns without a value, so the callers check the pointer themselves.
        if (!test::waitUntil([c] { return !c->isLoading(); })) return nullptr;
        return c;
    }

    // Both lists answered with an empty page unless a test scripts them.
    void serveEmptyLists() {
        // The two paths are matched separately: a request for "/order/kot" is neither answered nor
        // counted as one for "/order".
        server->on("/order", ScriptedAnswer::json(ordersPage({})));
        server->on("/order/kot", ScriptedAnswer::json(ordersPage({})));
    }

    void connectPeer() {
        // The address has to be set before initializeSocket(), which connects to it.
        installation::setSocketUrl(peer.url().toString());
        SocketService::initializeSocket(QStringLiteral("tok-orders"));
        // A failing QVERIFY leaves only this helper, not the test that called it. That is why the
        // callers ask QTest::currentTestFailed() right after it.
        QVERIFY(
            test::waitUntil([] { return SocketService::client() && SocketService::client()->isConnected(); }, 20000));
    }
    static void peerPushes(const QString& type, const QJsonObject& order) {
        // The client sends "serverEmit" with an event name and a document, and the peer emits that
        // event back. The update thus passes through the real connection and the order event
        // handler, in the order in which the pushes were made.
        SocketService::client()->emitEvent(QStringLiteral("serverEmit"),
                                           {QStringLiteral("onDocumentUpdated"),
                                            QJsonObject{{"collection", "orders"}, {"type", type}, {"doc", order}}});
    }

private Q_SLOTS:
    void initTestCase() {
        // Failing here stops the whole run early with the peer's own message, instead of letting
        // the live tests time out later.
        if (!peer.start()) QFAIL(qPrintable(peer.error()));
    }
    void cleanupTestCase() { peer.stop(); }
    void init() {
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        // The socket service knows nothing of orders by itself; this handler is what carries an
        // update event to the controller's list.
        SocketService::setOrderEventHandler(&orders::CollectionChangeEventHandler::onOrderEvent);
        // An administrator without a role by default, so permissions do not get in the way of
        // tests about other things. The permission tests sign in again with their own user.
        signIn(userWith(QStringLiteral("u-me"), true, std::nullopt));
    }
    void cleanup() {
        // The order matters: the socket closes first so no further order event comes in, the
        // outstanding HTTP replies are drained while their controller still exists, then the
        // registry is reset, and the server goes last.
        SocketService::closeSocket();
        drainReplies();
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // ---- requests --------------------------------------------------------------------------------

    void firstRequests() {
        serveEmptyLists();
        QVERIFY(loaded());
        // One request for each list is expected; a second one would mean that opening the screen
        // loads twice.
        QCOMPARE(server->requestsTo("/order").size(), 1);
        QCOMPARE(
            queryItems(server->requestsTo("/order").first()),
            (Items{
                {"type", "Dine In"}, {"isPaid", "false"}, {"isCompleted", "false"}, {"pageNo", "0"}, {"limit", "25"}}));
        QCOMPARE(server->requestsTo("/order/kot").size(), 1);
        // The ticket list has its own shorter query: a type and the paging, without the paid and
        // completed flags of the orders.
        QCOMPARE(queryItems(server->requestsTo("/order/kot").first()),
                 (Items{{"type", "onGoing"}, {"pageNo", "0"}, {"limit", "25"}}));
    }

    void orderTabs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<Items>("expected");
        // Pages count from 0 in the request, and a change of tab starts at page 0 with 25 rows.
        const Items paging{{"pageNo", "0"}, {"limit", "25"}};
        const Items open{{"isPaid", "false"}, {"isCompleted", "false"}};
        QTest::newRow("0 Dine in") << 0 << (Items{{"type", "Dine In"}} + open + paging);
        QTest::newRow("1 Delivery") << 1 << (Items{{"type", "Delivery"}} + open + paging);
        QTest::newRow("2 Take Away") << 2 << (Items{{"type", "Take Away"}} + open + paging);
        QTest::newRow("3 All") << 3 << (Items{{"type", "All"}} + open + paging);
        // This tab turns the flags around: it asks for cancelled and completed orders and sends
        // neither a type nor isPaid.
        QTest::newRow("4 Past: no type") << 4 << (Items{{"isCanceled", "true"}, {"isCompleted", "true"}} + paging);
        // An empty expectation stands for no request at all, which the test handles as a branch of
        // its own.
        QTest::newRow("5 outside: nothing loads") << 5 << Items{};
    }
    void orderTabs() {
        QFETCH(int, tab);
        QFETCH(Items, expected);
        serveEmptyLists();
        auto* c = loaded();
        QVERIFY(c);
        // Drops the first loads from the record, so the count of 1 below belongs to the tab
        // change.
        server->requests.clear();
        c->filterHandle(tab);
        // The number is taken over even when it lies outside the known tabs, and before an answer
        // has arrived.
        QCOMPARE(c->selectedOrderTab(), tab);
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        if (expected.isEmpty()) {
            // A tab that loads nothing must not leave the loading flag raised, or the list would
            // look busy for good.
            QVERIFY(!c->isOrderLoading());
            QVERIFY(server->requestsTo("/order").isEmpty());
            return;
        }
        QCOMPARE(server->requestsTo("/order").size(), 1);
        QCOMPARE(queryItems(server->requestsTo("/order").first()), expected);
    }

    // The answer's paging facts, with their fallbacks; the pager asks for page and size on the tab.
    // Counts are 64-bit, whatever their size; a negative one refuses the answer's counts (all 0), and
    // one that is not a number counts as absent.
    void pagingFacts_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QList<qint64>>("expected");  // pageNo, limit, from, to, totalDocs, totalPages
        QTest::newRow("all keys") << QJsonObject{{"pageNo", 3}, {"limit", 50},      {"from", 151},
                                                 {"to", 200},   {"totalDocs", 420}, {"totalPages", 9}}
                                  << QList<qint64>{3, 50, 151, 200, 420, 9};
        // Removing one key leaves the others at the defaults of ordersPage(); with a single
        // document these are from 1, to 1, totalDocs 1 and totalPages 1.
        QTest::newRow("no limit: 25") << QJsonObject{{"pageNo", 3}, {"limit", QJsonValue::Null}}
                                      << QList<qint64>{3, 25, 1, 1, 1, 1};
        QTest::newRow("no pageNo: 0") << QJsonObject{{"pageNo", QJsonValue::Null}, {"limit", 50}}
                                      << QList<qint64>{0, 50, 1, 1, 1, 1};
        // With every key gone the counts fall to 0, but the limit falls back to 25.
        QTest::newRow("nothing") << QJsonObject{{"pageNo", QJsonValue::Null},    {"limit", QJsonValue::Null},
                                                {"from", QJsonValue::Null},      {"to", QJsonValue::Null},
                                                {"totalDocs", QJsonValue::Null}, {"totalPages", QJsonValue::Null}}
                                 << QList<qint64>{0, 25, 0, 0, 0, 0};
        const auto totals = [](const QJsonValue& docs, const QJsonValue& pages) {
            return QJsonObject{{"pageNo", 0}, {"limit", 25},       {"from", 1},
                               {"to", 25},    {"totalDocs", docs}, {"totalPages", pages}};
        };
        // 2^31 + 5 is 2147483653, just past a signed 32-bit integer. At 25 a page it gives
        // 85899346 full pages and one more, so 85899347.
        const qint64 past32 = (qint64(1) << 31) + 5;
        // JSON numbers travel as doubles, and 2^53 is the limit up to which a double holds every
        // whole number exactly. Hence the cast to double in the rows below loses nothing.
        const qint64 top53 = qint64(1) << 53;
        QTest::newRow("totals 0") << totals(0, 0) << QList<qint64>{0, 25, 1, 25, 0, 0};
        QTest::newRow("totals 25") << totals(25, 1) << QList<qint64>{0, 25, 1, 25, 25, 1};
        QTest::newRow("totals 2^31 + 5") << totals(double(past32), double(past32 / 25 + 1))
                                         << QList<qint64>{0, 25, 1, 25, past32, past32 / 25 + 1};
        QTest::newRow("totals 2^53") << totals(double(top53), double(top53 / 25 + 1))
                                     << QList<qint64>{0, 25, 1, 25, top53, top53 / 25 + 1};
        // A negative count also takes from and to down to 0, although the answer gave 1 and 25 for
        // them, while pageNo and limit are kept.
        QTest::newRow("totals -1: refused") << totals(-1, -1) << QList<qint64>{0, 25, 0, 0, 0, 0};
        // One negative count is enough: the valid totalPages of 4 is dropped along with it.
        QTest::newRow("rows -1: refused") << totals(-1, 4) << QList<qint64>{0, 25, 0, 0, 0, 0};
        // Unlike a negative count, a text affects only its own key: the totals become 0 and from
        // and to keep 1 and 25.
        QTest::newRow("totals abc: absent") << totals("abc", "abc") << QList<qint64>{0, 25, 1, 25, 0, 0};
    }
    void pagingFacts() {
        QFETCH(QJsonObject, answer);
        QFETCH(QList<qint64>, expected);
        // The same answer is served for every request, the first load included, so the values read
        // later do not depend on which page was asked for.
        server->on("/order", ScriptedAnswer::json(ordersPage({orderJson("o1")}, answer)));
        server->on("/order/kot", ScriptedAnswer::json(ordersPage({QJsonObject{{"_id", "k1"}}}, answer)));
        auto* c = loaded();
        QVERIFY(c);
        // Moves away from the first tab, so the pager's query below shows that it keeps the
        // selected tab and does not fall back to "Dine In".
        c->filterHandle(2);
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        server->requests.clear();
        c->getDataPagination(3, 50);
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        QCOMPARE(queryItems(server->requestsTo("/order").first()), (Items{{"type", "Take Away"},
                                                                          {"isPaid", "false"},
                                                                          {"isCompleted", "false"},
                                                                          {"pageNo", "3"},
                                                                          {"limit", "50"}}));
        // The facts come from the answer and not from the request: the row without a limit expects
        // 25 although 50 was just asked for.
        QCOMPARE((QList<qint64>{c->pageNo(), c->limit(), c->from(), c->to(), c->totalDocs(), c->totalPages()}),
                 expected);
        // The ticket list goes through the same rows with its own set of facts, so both lists have
        // to apply the same fallbacks.
        c->getDataKotPagination(3, 50);
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        QCOMPARE(queryItems(server->requestsTo("/order/kot").last()),
                 (Items{{"type", "onGoing"}, {"pageNo", "3"}, {"limit", "50"}}));
        QCOMPARE((QList<qint64>{c->kotPageNo(), c->kotLimit(), c->kotFrom(), c->kotTo(), c->kotTotalDocs(),
                                c->kotTotalPages()}),
                 expected);
    }

    // The search text is one "search" value whatever it holds; a tab change drops it, the box keeps it.
    void ticketSearch_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("type");
        QTest::newRow("12 on Past") << 1 << "12"
                                    << "past";
        QTest::newRow("12 on Ongoing") << 0 << "12"
                                       << "onGoing";
        QTest::newRow("a&b") << 0 << "a&b"
                             << "onGoing";
        // Unescaped, "#" would end the query, "&limit=9" would add a second limit and "+" could be
        // read as a space. Comparing the complete decoded list shows that the text stays one
        // value.
        QTest::newRow("# and = and +") << 1 << "#7=x+y&limit=9"
                                       << "past";
    }
    void ticketSearch() {
        QFETCH(int, tab);
        QFETCH(QString, text);
        QFETCH(QString, type);
        serveEmptyLists();
        auto* c = loaded();
        QVERIFY(c);
        c->kotFilterHandle(tab);
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        server->requests.clear();
        // The record was cleared before this line, so the single request counted below shows that
        // typing sends nothing and only kotSearchHandle() does.
        c->kotSearchController.setText(text);
        c->kotSearchHandle();
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        QCOMPARE(server->requestsTo("/order/kot").size(), 1);
        // The search keeps the type of the current tab and starts again at page 0.
        QCOMPARE(queryItems(server->requestsTo("/order/kot").first()),
                 (Items{{"type", type}, {"search", text}, {"pageNo", "0"}, {"limit", "25"}}));
        // Another ticket tab: its plain query, the box still shows the text.
        c->kotFilterHandle(1 - tab);
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        QCOMPARE(queryItems(server->requestsTo("/order/kot").last()),
                 (Items{{"type", tab == 1 ? "onGoing" : "past"}, {"pageNo", "0"}, {"limit", "25"}}));
        QCOMPARE(c->kotSearchController.text(), text);
    }

    // The ticket tab tells its readers even when it does not change.
    void ticketTabNotifiesUnchanged() {
        serveEmptyLists();
        auto* c = loaded();
        QVERIFY(c);
        int told = 0;
        // Subscribed after the first load, so only the tab calls below are counted.
        c->selectedKotTab.subscribe(this, [&told] { ++told; });
        // Tab 0 is already selected, as the first request for "onGoing" shows, and still the
        // subscriber must be told once.
        c->kotFilterHandle(0);
        QCOMPARE(told, 1);
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        c->kotFilterHandle(7);  // kept, loads nothing
        QCOMPARE(c->selectedKotTab(), 7);
        // As with the orders, an unknown tab must not leave this list's flag raised.
        QVERIFY(!c->isKotLoading());
    }

    // Two tab changes answered in either order: the second tab's orders; each list's flag stays up
    // until both of its requests have ended, and the overlay's flag while either list loads. The
    // test holds the answers back and sends them in the order of the row.
    void staleAnswers_data() {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("answered in reverse order") << true;
        QTest::newRow("answered in order") << false;
    }
    void staleAnswers() {
        QFETCH(bool, reversed);
        // The first two loads are answered by the normal server, so only the three requests made
        // later are held back.
        serveEmptyLists();
        auto* c = loaded();
        QVERIFY(c);
        // The sockets belong to the raw server; QPointer turns null if one is deleted instead of
        // dangling. The map is declared before the server whose handler writes to it, so it also
        // outlives that server.
        QHash<QString, QPointer<QTcpSocket>> held;  // by the request's type
        test::RawHttpServer raw([&held](QTcpSocket* socket, const QByteArray& line, const QByteArray&) {
            const QUrlQuery q(QUrl(QString::fromLatin1(line.split(' ').value(1))).query());
            // The second word of the request line is the target. For "GET /order?type=Take%20Away
            // HTTP/1.1" the key becomes "/order:Take Away", which keeps the orders and the tickets
            // apart.
            const QString path = QUrl(QString::fromLatin1(line.split(' ').value(1))).path();
            held.insert(path + QLatin1Char(':') + q.queryItemValue("type", QUrl::FullyDecoded), socket);
        });
        // Switched only after the first loads have ended; requests from here on go to the server
        // that does not answer by itself.
        installation::setApiBaseUrl(raw.origin());
        auto answer = [&held](const QString& key, const QJsonArray& docs) {
            const QByteArray body = QJsonDocument(ordersPage(docs)).toJson(QJsonDocument::Compact);
            held.value(key)->write(test::RawHttpServer::answer(200, body));
        };
        // One ticket request and two order requests are now open together. The second order tab is
        // chosen before the first has been answered, which is the overlap under test.
        c->kotFilterHandle(0);
        c->filterHandle(1);
        c->filterHandle(2);
        // All three must have arrived before an answer is written, since answer() looks the socket
        // up by its key.
        QVERIFY(test::waitUntil([&] { return held.size() == 3; }));
        QVERIFY(c->isLoading() && c->isOrderLoading() && c->isKotLoading());
        answer("/order/kot:onGoing", {});
        QVERIFY(test::waitUntil([c] { return !c->isKotLoading(); }));
        QVERIFY(c->isLoading());  // the orders still load: the first list to end does not clear it
        if (reversed) {
            answer("/order:Take Away", {orderJson("t1", "Take Away")});
            // The newest request's answer is shown as soon as it arrives, without waiting for the
            // older one.
            QVERIFY(test::waitUntil([c] { return !c->orders.value().isEmpty(); }));
            QCOMPARE(orderIds(c), QStringList{"t1"});
            QVERIFY(c->isOrderLoading() && c->isLoading());  // the left tab's answer is still on its way
            answer("/order:Delivery", {orderJson("d1", "Delivery")});
        } else {
            answer("/order:Delivery", {orderJson("d1", "Delivery")});
            // In this direction the older answer arrives first and must not remain in the list
            // once both requests have ended.
            answer("/order:Take Away", {orderJson("t1", "Take Away")});
        }
        // The flag drops only after the second order answer, so at this point both have been
        // handled and the list is final.
        QVERIFY(test::waitUntil([c] { return !c->isOrderLoading(); }));
        QCOMPARE(orderIds(c), QStringList{"t1"});  // the left tab's answer is dropped
        QCOMPARE(c->selectedOrderTab(), 2);
        QVERIFY(!c->isLoading());
    }

    // The ticket list keeps its own latest answer: "Ongoing" then "Past", answered in reverse order.
    void staleTicketAnswers() {
        serveEmptyLists();
        auto* c = loaded();
        QVERIFY(c);
        QHash<QString, QPointer<QTcpSocket>> held;
        test::RawHttpServer raw([&held](QTcpSocket* socket, const QByteArray& line, const QByteArray&) {
            const QUrl url(QString::fromLatin1(line.split(' ').value(1)));
            // The type alone is enough as a key here, because only ticket requests are sent to
            // this server.
            held.insert(QUrlQuery(url.query()).queryItemValue("type"), socket);
        });
        installation::setApiBaseUrl(raw.origin());
        auto answer = [&held](const QString& type, const QString& id) {
            const QByteArray body =
                QJsonDocument(ordersPage({QJsonObject{{"_id", id}}})).toJson(QJsonDocument::Compact);
            held.value(type)->write(test::RawHttpServer::answer(200, body));
        };
        // Both calls leave a request open; the second one, for "past", is the one whose answer may
        // stay.
        c->kotFilterHandle(0);
        c->kotFilterHandle(1);
        QVERIFY(test::waitUntil([&] { return held.size() == 2; }));
        answer("past", "k-past");
        QVERIFY(test::waitUntil([c] { return !c->kots.value().isEmpty(); }));
        QCOMPARE(c->kots.at(0).id.value_or(QString()), QStringLiteral("k-past"));
        // The newest tickets are already shown, yet the flag stays up for the older request. The
        // order list was not asked and stays idle.
        QVERIFY(c->isKotLoading() && c->isLoading() && !c->isOrderLoading());
        answer("onGoing", "k-on");
        QVERIFY(test::waitUntil([c] { return !c->isKotLoading(); }));
        // The late "onGoing" answer ended its request but neither replaced nor extended the list.
        QCOMPARE(c->kots.size(), 1);
        QCOMPARE(c->kots.at(0).id.value_or(QString()), QStringLiteral("k-past"));
        QVERIFY(!c->isLoading());
    }

    // A failed order load empties the list and keeps the paging facts; a failed ticket load keeps both.
    void failedLoads() {
        // 40 orders in total with just one on the page: the number differs from what an empty or a
        // default page would give, so a kept value can be told from a recomputed one.
        server->on("/order", ScriptedAnswer::json(ordersPage({orderJson("o1")}, {{"totalDocs", 40}})));
        server->on("/order/kot", ScriptedAnswer::json(
                                     ordersPage({QJsonObject{{"_id", "k1"}, {"kotNo", "12"}}}, {{"totalDocs", 30}})));
        auto* c = loaded();
        QVERIFY(c);
        QCOMPARE(c->orders.size(), 1);
        // From here the same paths fail. The first load had to succeed so that there is something
        // to lose or to keep.
        server->on("/order", ScriptedAnswer::json(QJsonObject{{"message", "down"}}, 500));
        server->on("/order/kot", ScriptedAnswer::json(QJsonObject{{"message", "down"}}, 500));
        test::ToastRecorder toasts;
        c->refreshAll();
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        QVERIFY(c->orders.value().isEmpty());
        // Only the rows are gone. The total of 40 stays, so the pager still shows the last known
        // state above an empty list.
        QCOMPARE(c->totalDocs(), 40);
        QCOMPARE(c->kots.size(), 1);
        QCOMPARE(c->kotTotalDocs(), 30);
        QVERIFY(toasts.messages().contains(QStringLiteral("Order Fetch Failed")));
        QVERIFY(toasts.messages().contains(QStringLiteral("KOT Fetch Failed")));
    }

    // ---- status changes ---------------------------------------------------------------------------

    void ticketStatus_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("status");
        // Kept as a JSON value so that a row can send the boolean true or the text "true".
        QTest::addColumn<QJsonValue>("success");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<QString>("toast");
        QTest::newRow("Cancel, success") << true << 200 << QJsonValue(true) << true << "";
        QTest::newRow("Food is ready, success") << false << 200 << QJsonValue(true) << true << "";
        QTest::newRow("success false") << false << 200 << QJsonValue(false) << false << "";
        // Only the JSON boolean true counts as success. The text does not reload the list, and it
        // raises no toast either, since the server did answer.
        QTest::newRow("success as text") << false << 200 << QJsonValue("true") << false << "";
        QTest::newRow("no answer") << true << 500 << QJsonValue(false) << false << "KOT Update Failed";
    }
    void ticketStatus() {
        QFETCH(bool, cancel);
        QFETCH(int, status);
        QFETCH(QJsonValue, success);
        QFETCH(bool, reloads);
        QFETCH(QString, toast);
        serveEmptyLists();
        server->on("/order/kot/status", ScriptedAnswer::json(QJsonObject{{"success", success}}, status));
        auto* c = loaded();
        QVERIFY(c);
        // The "past" tab is chosen first, so the reload can be seen to use the selected tab
        // instead of the default one.
        c->kotFilterHandle(1);
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        server->requests.clear();
        test::ToastRecorder toasts;
        // The task is kept and not awaited at once, because the next line checks that the loading
        // flag is already up when the call returns.
        auto update = c->kotStatusUpdate(cancel, !cancel, QStringLiteral("12"), QStringLiteral("k-1"));
        QVERIFY(c->isLoading());
        test::await(std::move(update));
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        const auto sent = server->requestsTo("/order/kot/status");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        // The body is compared byte for byte, so the order of the keys counts too. A QJsonObject
        // sorts its keys and would put "_id" first, so building the body that way would fail here.
        QCOMPARE(sent.first().body,
                 (cancel ? QByteArray(R"({"isCancelled":true,"isCompleted":false,"kotNo":"12","_id":"k-1"})")
                         : QByteArray(R"({"isCancelled":false,"isCompleted":true,"kotNo":"12","_id":"k-1"})")));
        QCOMPARE(server->requestsTo("/order/kot").size(), reloads ? 1 : 0);
        // The reload keeps the tab chosen above: type "past", not "onGoing".
        if (reloads)
            QCOMPARE(server->requestsTo("/order/kot").first().query.queryItemValue("type"), QStringLiteral("past"));
        // Only the presence of this one toast is compared, and it is expected just for the row
        // without a usable answer.
        QCOMPARE(toasts.messages().contains(QStringLiteral("KOT Update Failed")), !toast.isEmpty());
    }

    void orderStatus_data() {
        QTest::addColumn<QJsonObject>("order");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("completed, reloads the tab")
            << orderJson("o1") << 200 << true << QByteArray(R"({"isCancelled":false,"isCompleted":true,"_id":"o1"})");
        // The order's own flag is spelled isCanceled, the request's isCancelled. The row shows
        // that the value crosses over, and that isCompleted is sent as true for a cancelled order
        // as well.
        QTest::newRow("cancelled flag passed on")
            << orderJson("o2", "Dine In", {{"isCanceled", true}}) << 200 << true
            << QByteArray(R"({"isCancelled":true,"isCompleted":true,"_id":"o2"})");
        // A missing id does not stop the request: it is sent with an empty text, and the list
        // reloads if the server accepts it.
        QTest::newRow("no id: empty text")
            << QJsonObject{{"orderType", "Delivery"}, {"isCanceled", false}} << 200 << true
            << QByteArray(R"({"isCancelled":false,"isCompleted":true,"_id":""})");
        QTest::newRow("refused: no reload")
            << orderJson("o3") << 500 << false << QByteArray(R"({"isCancelled":false,"isCompleted":true,"_id":"o3"})");
    }
    void orderStatus() {
        QFETCH(QJsonObject, order);
        QFETCH(int, status);
        QFETCH(bool, reloads);
        QFETCH(QByteArray, body);
        serveEmptyLists();
        server->on("/order/status", ScriptedAnswer::json(QJsonObject{{"success", status == 200}}, status));
        auto* c = loaded();
        QVERIFY(c);
        // Tab 1 is selected so that the reload is recognisable by its type, "Delivery".
        c->filterHandle(1);
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        server->requests.clear();
        test::ToastRecorder toasts;
        const OrderModel model = OrderModel::fromJson(order);
        // The caller takes both values from the model and supplies the fallbacks itself: false for
        // a missing flag, an empty text for a missing id.
        test::await(c->orderStatusUpdate(model.isCanceled.value_or(false), model.id.value_or(QString())));
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        const auto sent = server->requestsTo("/order/status");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PATCH"));
        QCOMPARE(sent.first().body, body);
        // A refused change leaves the list as it is; only an accepted one asks the server again.
        QCOMPARE(server->requestsTo("/order").size(), reloads ? 1 : 0);
        if (reloads)
            QCOMPARE(server->requestsTo("/order").first().query.queryItemValue("type"), QStringLiteral("Delivery"));
        QCOMPARE(toasts.messages().contains(QStringLiteral("Order Update Failed")), !reloads);
    }

    // ---- who may open what -------------------------------------------------------------------------

    void permissionFilter_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QVariant>("permissions");  // a QStringList, or nothing for no role
        QTest::addColumn<QString>("addedBy");
        QTest::addColumn<QString>("staff");
        QTest::addColumn<bool>("admitted");
        const QVariant none;
        QTest::newRow("administrator") << true << none << "u-x"
                                       << "u-y" << true;
        QTest::newRow("View All Orders") << false << QVariant(QStringList{"View All Orders"}) << "u-x"
                                         << "u-y" << true;
        // The own-orders permission admits on either of two matches: the user who added the order
        // or the staff member assigned to it. This row and the next test one each.
        QTest::newRow("View Own Orders, adder") << false << QVariant(QStringList{"View Own Orders"}) << "u-me"
                                                << "u-y" << true;
        QTest::newRow("View Own Orders, staff") << false << QVariant(QStringList{"View Own Orders"}) << "u-x"
                                                << "u-me" << true;
        QTest::newRow("View Own Orders, neither") << false << QVariant(QStringList{"View Own Orders"}) << "u-x"
                                                  << "" << false;
        // Being both adder and staff does not help without one of the two permissions that count,
        // so "View Orders" alone is refused.
        QTest::newRow("View Orders only") << false << QVariant(QStringList{"View Orders"}) << "u-me"
                                          << "u-me" << false;
        QTest::newRow("no role") << false << none << "u-me"
                                 << "" << false;
    }
    void permissionFilter() {
        QFETCH(bool, admin);
        QFETCH(QVariant, permissions);
        QFETCH(QString, addedBy);
        QFETCH(QString, staff);
        QFETCH(bool, admitted);
        // Replaces the administrator from init(). An invalid QVariant becomes std::nullopt, which
        // is a user without a role.
        signIn(userWith(QStringLiteral("u-me"), admin,
                        permissions.isValid() ? std::optional(permissions.toStringList()) : std::nullopt));
        QJsonObject o = orderJson("o1");
        // An empty text means that the key is left out, so the order really has no such user
        // instead of one with an empty id.
        if (!addedBy.isEmpty()) o.insert("addedBy", QJsonObject{{"_id", addedBy}, {"name", "A"}});
        if (!staff.isEmpty()) o.insert("staff", QJsonObject{{"_id", staff}, {"name", "S"}});
        const OrderModel order = OrderModel::fromJson(o);
        QCOMPARE(OrdersController::mayOpenOrder(order), admitted);
        QList<QPair<QString, QVariant>> opened;
        // Built directly and not through the registry, since opening an order needs no loaded
        // list. openRoute catches the navigation, so no window is needed.
        OrdersController list;
        list.openRoute = [&opened](const QString& route, const QVariant& args) { opened.append({route, args}); };
        test::ToastRecorder toasts;
        list.openOrderInPos(order);
        // Checked apart from mayOpenOrder(): the opening itself must obey the rule, not only the
        // function that states it.
        QCOMPARE(opened.size(), admitted ? 1 : 0);
        QCOMPARE(toasts.messages(), admitted ? QStringList{} : QStringList{"No Permission"});
    }

    // "Invoice": the order itself when it has no invoice, else its invoice; a plain id text is no invoice.
    void posArguments_data() {
        QTest::addColumn<QJsonValue>("invoice");
        QTest::addColumn<bool>("editSale");
        // Undefined marks the row in which invoiceId is not inserted at all.
        QTest::newRow("no invoice") << QJsonValue(QJsonValue::Undefined) << false;
        // A plain id gives no invoice data to edit, so this row must come out exactly like the one
        // without an invoice.
        QTest::newRow("invoice as plain id text") << QJsonValue("s-9") << false;
        QTest::newRow("invoice object") << QJsonValue(QJsonObject{{"_id", "s-9"}, {"invoiceNo", "INV-9"}}) << true;
    }
    void posArguments() {
        QFETCH(QJsonValue, invoice);
        QFETCH(bool, editSale);
        QJsonObject o = orderJson("o1");
        if (!invoice.isUndefined()) o.insert("invoiceId", invoice);
        const OrderModel order = OrderModel::fromJson(o);
        QList<QPair<QString, QVariant>> opened;
        OrdersController list;
        list.openRoute = [&opened](const QString& route, const QVariant& args) { opened.append({route, args}); };
        // The administrator from init() is signed in, so the permission check lets the order
        // through.
        list.openOrderInPos(order);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first, QStringLiteral("/pos-v2"));
        const QVariantList args = opened.first().second.toList();
        QCOMPARE(args.size(), 6);
        // The receiver reads the list by position, so its length and order are fixed. The route
        // comes first; places 1 and 4 are opposites, true at 1 with an invoice object and at 4
        // without one; place 2 holds the invoice or an invalid value, and place 5 the order in
        // both cases.
        QCOMPARE(args.at(0).toString(), QStringLiteral("/pos-v2"));
        QCOMPARE(args.at(1).toBool(), editSale);
        QCOMPARE(args.at(2).isValid(), editSale);
        if (editSale) QCOMPARE(args.at(2).toJsonObject().value("invoiceNo").toString(), QStringLiteral("INV-9"));
        QCOMPARE(args.at(3).toBool(), true);
        QCOMPARE(args.at(4).toBool(), !editSale);
        QCOMPARE(args.at(5).toJsonObject().value("_id").toString(), QStringLiteral("o1"));
        // "POS": a new restaurant order.
        const QVariantList fresh = OrdersController::newOrderPosArguments();
        QCOMPARE(fresh.size(), 6);
        QCOMPARE(fresh.at(0).toString(), QStringLiteral("/pos-v2"));
        QVERIFY(!fresh.at(1).toBool() && !fresh.at(2).isValid() && fresh.at(3).toBool() && !fresh.at(4).toBool() &&
                !fresh.at(5).isValid());
    }

    // The floor's top buttons: "POS" starts a new order, "ALL ORDERS", "SETTINGS", and the refresh
    // reloads the "Dine in" tab.
    void tablesTopButtons() {
        serveEmptyLists();
        auto* c = loaded();
        QVERIFY(c);
        // Leaves the "Dine in" tab on purpose, so that the return to tab 0 below can only come
        // from the refresh button.
        c->filterHandle(2);
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        QStringList routes;
        QVariant posArgs;
        TablesController floor;
        floor.openRoute = [&](const QString& route, const QVariant& args) {
            routes << route;
            // Only the arguments of the point-of-sale route are kept; the other two buttons would
            // otherwise overwrite them.
            if (route == QLatin1String("/pos-v2")) posArgs = args;
        };
        // The test owns the returned row. It is declared after `floor`, so the buttons are
        // destroyed before the controller they were given.
        std::unique_ptr<QWidget> row(tables::TablesLargeScreenView::topButtons(&floor));
        for (const char* name : {"tablesPos", "tablesAllOrders", "tablesSettings"})
            row->findChild<QAbstractButton*>(name)->click();
        QCOMPARE(routes, (QStringList{"/pos-v2", "/orders", "/table-management"}));
        QCOMPARE(posArgs.toList(), OrdersController::newOrderPosArguments());
        // Clears the record before the refresh, so exactly one order request must follow the
        // click.
        server->requests.clear();
        row->findChild<QAbstractButton*>(QStringLiteral("tablesRefresh"))->click();
        // The tab changes within the click, before the answer arrives.
        QCOMPARE(c->selectedOrderTab(), 0);
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
        QCOMPARE(server->requestsTo("/order").size(), 1);
        QCOMPARE(server->requestsTo("/order").first().query.queryItemValue("type", QUrl::FullyDecoded),
                 QStringLiteral("Dine In"));
    }

    void isMyOrder() {
        // "u-me" is the user that init() signed in. The comparison is by id, and an empty id does
        // not match.
        QVERIFY(OrdersController::isMyOrder(QStringLiteral("u-me")));
        QVERIFY(!OrdersController::isMyOrder(QStringLiteral("u-other")));
        QVERIFY(!OrdersController::isMyOrder(QString()));
    }

    // ---- live orders from the socket.io peer ---------------------------------------------------------

    void liveOrders() {
        // Three orders to start with; the list stays on this one page, so later changes in order
        // come from the socket alone.
        server->on("/order", ScriptedAnswer::json(ordersPage({orderJson("a"), orderJson("b"), orderJson("c")})));
        server->on("/order/kot", ScriptedAnswer::json(ordersPage({})));
        auto* c = loaded();
        QVERIFY(c);
        // Connected only after the first load, so the pushed orders meet a list that is already
        // filled.
        connectPeer();
        if (QTest::currentTestFailed()) return;
        QCOMPARE(orderIds(c), (QStringList{"a", "b", "c"}));
        // "update" of a listed order: to the top, no copy.
        peerPushes("update", orderJson("c", "Dine In", {{"orderNo", "ORD-c2"}}));
        QVERIFY(test::waitUntil([c] { return orderIds(c).first() == "c"; }));
        QCOMPARE(orderIds(c), (QStringList{"c", "a", "b"}));
        QCOMPARE(c->orders.at(0).orderNo.value_or(QString()), QStringLiteral("ORD-c2"));
        // "new" of a listed order: the same; of another type (not checked against the tab): on top too.
        peerPushes("new", orderJson("b"));
        peerPushes("new", orderJson("z", "Delivery"));
        // A "delete" changes nothing; the "new" after it marks that everything before it has arrived.
        peerPushes("delete", orderJson("a"));
        peerPushes("new", orderJson("m"));
        QVERIFY(test::waitUntil([c] { return orderIds(c).first() == "m"; }));
        // Step by step from c, a, b: "new" b gives b, c, a; z gives z, b, c, a; the delete of a
        // leaves that alone; m goes on top, giving m, z, b, c, a.
        QCOMPARE(orderIds(c), (QStringList{"m", "z", "b", "c", "a"}));
        // Five orders are now listed while the total still says 3: a live order does not touch the
        // numbers from the last page answer.
        QVERIFY(c->totalDocs() == 3);  // paging facts untouched
    }

    // An order event during a page load is put back on top of the page when it arrives. The page is
    // held back by the test until the event has come, so the order of the two does not depend on speed.
    void liveOrderSurvivesASlowLoad() {
        serveEmptyLists();
        auto* c = loaded();
        QVERIFY(c);
        connectPeer();
        if (QTest::currentTestFailed()) return;
        // Declared before the server, whose handler writes to it. QPointer goes null if the socket
        // is deleted.
        QPointer<QTcpSocket> held;
        test::RawHttpServer raw([&held](QTcpSocket* socket, const QByteArray& line, const QByteArray&) {
            // The question mark keeps out "/order/kot", so only the order request can be held.
            if (line.startsWith("GET /order?")) held = socket;
        });
        installation::setApiBaseUrl(raw.origin());
        c->filterHandle(0);
        // The request must be on its way before the order is pushed; otherwise the event would
        // come before the load and the overlap would not be tested.
        QVERIFY(test::waitUntil([&] { return !held.isNull(); }));
        peerPushes("new", orderJson("live", "Dine In", {{"orderNo", "LIVE-2"}}));
        // The order is shown at once, on top of the still empty list, without waiting for the
        // page.
        QVERIFY(test::waitUntil(
            [c] { return !c->orders.value().isEmpty() && c->orders.at(0).id == QStringLiteral("live"); }));
        // A live order does not end the load: the page's answer is still awaited.
        QVERIFY(c->isOrderLoading());
        // The late page holds "live" too, with the older number ORD-live from orderJson(), so both
        // a duplicate and an overwritten copy would be noticed.
        const QByteArray page =
            QJsonDocument(ordersPage({orderJson("p1"), orderJson("live")})).toJson(QJsonDocument::Compact);
        held->write(test::RawHttpServer::answer(200, page));
        QVERIFY(test::waitUntil([c] { return !c->isOrderLoading(); }));
        // The page brings two orders and the live one is among them, so the result has two
        // entries, not three, with the live one moved ahead of p1.
        QCOMPARE(orderIds(c), (QStringList{"live", "p1"}));
        QCOMPARE(c->orders.at(0).orderNo.value_or(QString()),
                 QStringLiteral("LIVE-2"));  // the live copy, not the page's
    }

    // ---- what the cards show --------------------------------------------------------------------------

    void orderCardTexts_data() {
        QTest::addColumn<QJsonObject>("order");
        QTest::addColumn<QString>("typeLine");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("actions");
        const QStringList all{"Print KOT", "Complete", "Invoice", "Print Invoice"};
        // Without an invoice object the bar loses "Complete" but keeps both invoice actions.
        const QStringList noInvoice{"Print KOT", "Invoice", "Print Invoice"};
        const QJsonArray tables{QJsonObject{{"_id", "t1"}, {"name", "T1"}}, QJsonObject{{"_id", "t2"}, {"name", "T2"}}};
        // Two tables are joined with a comma after the type. The stored 07:05 is UTC and the card
        // reads 12:35 PM, five and a half hours later, so the expected text holds for that time
        // zone offset.
        QTest::newRow("dine in at two tables, invoice")
            << orderJson(
                   "o", "Dine In",
                   {{"table", tables}, {"date", "2026-12-17T07:05:00.000Z"}, {"invoiceId", QJsonObject{{"_id", "s1"}}}})
            << "Dine In - T1, T2"
            << "12:35 PM" << all;
        QTest::newRow("take away, no date") << orderJson("o", "Take Away") << "Take Away"
                                            << "N/A" << noInvoice;
        // An invoiceId that is only a text counts as no invoice, the same rule as when the order
        // is opened in the point of sale.
        QTest::newRow("invoice as id text") << orderJson("o", "Delivery", {{"invoiceId", "s1"}}) << "Delivery"
                                            << "N/A" << noInvoice;
        QTest::newRow("cancelled: no bar") << orderJson("o", "Dine In", {{"isCanceled", true}}) << "Dine In - "
                                           << "N/A" << QStringList{};
        QJsonObject noFlag = orderJson("o", "Dine In");
        // A missing flag is not taken as "not cancelled": the actions appear only when isCanceled
        // is explicitly false.
        noFlag.remove("isCanceled");
        QTest::newRow("no cancelled flag: no bar") << noFlag << "Dine In"
                                                   << "N/A" << QStringList{};
    }
    void orderCardTexts() {
        QFETCH(QJsonObject, order);
        QFETCH(QString, typeLine);
        QFETCH(QString, time);
        QFETCH(QStringList, actions);
        // An empty table list and a missing one read differently: the first gives "Dine In - "
        // with nothing after the dash, the second plain "Dine In". The rows that expect the dash
        // get the empty list here.
        if (!order.contains("table") && typeLine == QLatin1String("Dine In - ")) order.insert("table", QJsonArray{});
        const OrderModel o = OrderModel::fromJson(order);
        QCOMPARE(orders::orderTypeLine(o), typeLine);
        QCOMPARE(orders::orderTimeText(o), time);
        QCOMPARE(orders::orderActionTitles(o), actions);
        // The card draws the same action bar.
        orders::OrderDetailsCard card(o, nullptr);
        QStringList shown;
        // The titles are read from a property on the buttons and compared in order, so the card
        // must create them in the order that orderActionTitles() returns.
        for (QAbstractButton* b : card.findChildren<QAbstractButton*>(QStringLiteral("orderAction")))
            shown << b->property("title").toString();
        QCOMPARE(shown, actions);
    }

    void quantities_data() {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("text");
        // Whole quantities keep one decimal, 3 becoming "3.0", while 0.25 is not cut to one place.
        QTest::newRow("3") << 3.0 << "3.0";
        QTest::newRow("1.5") << 1.5 << "1.5";
        QTest::newRow("0") << 0.0 << "0.0";
        QTest::newRow("0.25") << 0.25 << "0.25";
    }
    void quantities() {
        QFETCH(double, quantity);
        QFETCH(QString, text);
        QCOMPARE(orders::quantityText(quantity), text);
    }

    // "You" by the signed-in user's id; "N/A" for a missing user.
    void youBadges_data() {
        QTest::addColumn<QString>("addedBy");
        QTest::addColumn<QString>("staff");
        QTest::addColumn<int>("badges");
        QTest::addColumn<QStringList>("names");
        // A badge replaces the name: with both roles held by the signed-in user there are two
        // badges and no name left to show.
        QTest::newRow("both me") << "u-me"
                                 << "u-me" << 2 << QStringList{};
        QTest::newRow("staff me") << "u-x"
                                  << "u-me" << 1 << QStringList{"Name u-x"};
        // A missing staff member still takes up a place, as "N/A", so an empty role looks
        // different from one's own.
        QTest::newRow("neither, no staff") << "u-x"
                                           << "" << 0 << QStringList{"Name u-x", "N/A"};
    }
    void youBadges() {
        QFETCH(QString, addedBy);
        QFETCH(QString, staff);
        QFETCH(int, badges);
        QFETCH(QStringList, names);
        QJsonObject o = orderJson("o1");
        o.insert("addedBy", QJsonObject{{"_id", addedBy}, {"name", QString("Name " + addedBy)}});
        if (!staff.isEmpty()) o.insert("staff", QJsonObject{{"_id", staff}, {"name", QString("Name " + staff)}});
        orders::OrderDetailsCard card(OrderModel::fromJson(o), nullptr);
        QCOMPARE(int(card.findChildren<QWidget*>(QStringLiteral("youBadge")).size()), badges);
        QStringList shown;
        for (QLabel* l : card.findChildren<QLabel*>(QStringLiteral("userName"))) shown << l->text();
        QCOMPARE(shown, names);
        // The ticket is built around the same order, and its card must count the badges by the
        // same rule.
        KotModel kot;
        kot.order = OrderModel::fromJson(o);
        orders::KotDetailsCard ticket(kot, false);
        QCOMPARE(int(ticket.findChildren<QWidget*>(QStringLiteral("youBadge")).size()), badges);
    }

    // "Print Invoice" without an invoice says so; "Complete" sends the change through the controller.
    void printInvoiceWithoutInvoice() {
        test::ToastRecorder toasts;
        // The order does have an invoiceId, but only as text, so this covers the case where an id
        // is known and there is still nothing to print.
        orders::OrderDetailsCard card(OrderModel::fromJson(orderJson("o1", "Dine In", {{"invoiceId", "s-1"}})),
                                      nullptr);
        // The actions share one object name, so the right button is found by its title property.
        for (QAbstractButton* b : card.findChildren<QAbstractButton*>(QStringLiteral("orderAction")))
            if (b->property("title") == QStringLiteral("Print Invoice")) b->click();
        QCOMPARE(toasts.messages(), QStringList{"Invoice Not Available"});
    }

    void ticketTexts_data() {
        QTest::addColumn<QJsonObject>("kot");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QStringList>("place");
        const QJsonObject dineIn{{"orderNo", "ORD-7"},
                                 {"orderType", "Dine In"},
                                 {"table", QJsonArray{QJsonObject{{"name", "T1"}}, QJsonObject{{"name", "T2"}}}}};
        // Both flags are set, and cancelled wins over completed.
        QTest::newRow("cancelled and completed: cancelled")
            << QJsonObject{{"kotNo", "12"}, {"isCancelled", true}, {"isCompleted", true}, {"order", dineIn}}
            << int(orders::KotStatus::cancelled) << "12/ORD-7" << QStringList{"T1, T2", "DINE IN"};
        // Without tables the place has one line, the order type in capitals; with tables their
        // names come first on a line of their own.
        QTest::newRow("completed") << QJsonObject{{"kotNo", "12"},
                                                  {"isCompleted", true},
                                                  {"order",
                                                   QJsonObject{{"orderNo", "ORD-7"}, {"orderType", "Take Away"}}}}
                                   << int(orders::KotStatus::completed) << "12/ORD-7" << QStringList{"TAKE AWAY"};
        // The parts fall back one by one: the missing ticket number becomes "N/A" and the order
        // number stays. An order without a type still gives one line, an empty one.
        QTest::newRow("no kotNo") << QJsonObject{{"order", QJsonObject{{"orderNo", "12"}}}}
                                  << int(orders::KotStatus::pending) << "N/A/12" << QStringList{""};
        // With no order there is no place line at all, which differs from the single empty line of
        // the row above.
        QTest::newRow("no order") << QJsonObject{{"kotNo", "5"}} << int(orders::KotStatus::pending) << "5/N/A"
                                  << QStringList{};
    }
    void ticketTexts() {
        QFETCH(QJsonObject, kot);
        QFETCH(int, status);
        QFETCH(QString, numbers);
        QFETCH(QStringList, place);
        const KotModel k = KotModel::fromJson(kot);
        QCOMPARE(int(orders::kotStatus(k)), status);
        QCOMPARE(orders::kotNumberLine(k), numbers);
        QCOMPARE(orders::kotPlaceLines(k), place);
    }

    // The ticket card's buttons send the change whatever the ticket's status.
    void ticketButtons() {
        serveEmptyLists();
        server->on("/order/kot/status", ScriptedAnswer::json(QJsonObject{{"success", true}}));
        // The card is not given a controller, so loaded() has to register one before the buttons
        // are clicked.
        auto* c = loaded();
        QVERIFY(c);
        // The ticket is already cancelled, and yet both buttons are present and both send.
        orders::KotDetailsCard card(
            KotModel::fromJson(QJsonObject{{"_id", "k-3"}, {"kotNo", "3"}, {"isCancelled", true}}), false);
        card.findChild<QAbstractButton*>(QStringLiteral("kotReady"))->click();
        // Waiting for the first request before the second click fixes their order, so first() and
        // last() below are certain to be the right ones.
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/order/kot/status").size() == 1; }));
        QCOMPARE(server->requestsTo("/order/kot/status").first().body,
                 QByteArray(R"({"isCancelled":false,"isCompleted":true,"kotNo":"3","_id":"k-3"})"));
        card.findChild<QAbstractButton*>(QStringLiteral("kotCancel"))->click();
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/order/kot/status").size() == 2; }));
        QCOMPARE(server->requestsTo("/order/kot/status").last().body,
                 QByteArray(R"({"isCancelled":true,"isCompleted":false,"kotNo":"3","_id":"k-3"})"));
        // Each accepted change also reloads the tickets. Waiting here lets these loads end before
        // cleanup() resets the registry.
        QVERIFY(test::waitUntil([c] { return !c->isLoading(); }));
    }
};

KEMORA_TEST_MAIN(TestOrdersController)
}  // namespace tst_orders_controller
#include "tst_orders_controller.moc"
