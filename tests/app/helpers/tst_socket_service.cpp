// The live channel service against the real socket.io server (node on loopback): the token in the
// handshake, the two server events, the boards' three client events, long-polling only, the
// back-off when the server dies and comes back, giving up after ten attempts, sign-out, a reopen,
// and a thousand mangled frames.
#include "app/helpers/notification_helper.h"
#include "app/helpers/socket_service.h"
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/orders/stream_handlers/collection_change_handler.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/file_write.h"
#include "tests/support/socketio_peer.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_socket_service {

using kemora::orders::CollectionChangeEventHandler;
using namespace kemora;
using kemora::test::PeerServer;
using kemora::test::waitUntil;

namespace {

const QString kSecret = QStringLiteral("tok+/=&?é 42");

struct Shown {
    QString id, title, body;
};

class NotifierRecorder : public DesktopNotifier {
public:
    NotifierRecorder() { setDesktopNotifier(this); }
    ~NotifierRecorder() override { setDesktopNotifier(nullptr); }
    bool setUp(const QString&) override { return true; }
    bool isAllowed() const override { return true; }
    void requestPermission() override {}
    void show(const QString& id, const QString& title, const QString& body) override {
        shown.append({id, title, body});
    }
    QList<Shown> shown;
};

QStringList g_log;
QtMessageHandler g_previous = nullptr;
void capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    g_log.append(message);
    if (type != QtDebugMsg && g_previous) g_previous(type, context, message);
}

void serverEmit(const QString& event, const QJsonValue& payload) {
    QVERIFY(SocketService::client());
    SocketService::client()->emitEvent(QStringLiteral("serverEmit"), {event, payload});
}

QJsonObject order(const char* id, const char* table) {
    return QJsonObject{{"_id", id},
                       {"orderNo", QStringLiteral("ORD-%1").arg(id)},
                       {"table", QJsonArray{QJsonObject{{"_id", table}, {"name", "T"}}}}};
}

// The service's back-off timer: the one timer of its own (the clients' timers are theirs).
QTimer* backoffTimer() {
    const auto timers = SocketService::instance().findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    return timers.size() == 1 ? timers.first() : nullptr;
}

// Opens the channel and waits for it. The time-outs stay at their nominal length until the first
// connection stands, so that a fresh server slow to answer on a loaded machine is not given up on;
// from then on the back-off is shortened a hundredfold.
void connectFresh(const PeerServer& server) {
    timing::setScale(1);
    installation::setSocketUrl(server.url().toString());
    SocketService::initializeSocket(kSecret);
    QVERIFY(waitUntil([] { return SocketService::client() && SocketService::client()->isConnected(); }, 20000));
    timing::setScale(0.01);
}

}  // namespace

#define START(server, ...)                                                     \
    do {                                                                       \
        if (!(server).start(__VA_ARGS__)) QFAIL(qPrintable((server).error())); \
    } while (false)

class TestSocketService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        g_previous = qInstallMessageHandler(capture);
        SocketService::setOrderEventHandler(&CollectionChangeEventHandler::onOrderEvent);
    }
    void cleanupTestCase() {
        qInstallMessageHandler(g_previous);
        for (const QString& line : g_log)
            if (!line.startsWith(QLatin1String("server said:")))  // the peer's own report, not ours
                QVERIFY2(!line.contains(QStringLiteral("tok+")) && !line.contains(QStringLiteral("token=")),
                         qPrintable(line));
    }
    void init() { timing::setScale(0.01); }
    void cleanup() {
        SocketService::closeSocket();
        Registry::instance().reset();
        installation::reset();
        timing::setScale(1);
    }

    void eventsBothWays_data() {
        QTest::addColumn<QString>("serverTransports");
        QTest::addColumn<QString>("transport");
        QTest::newRow("websocket") << "websocket,polling"
                                   << "websocket";
        QTest::newRow("long-polling only") << "polling"
                                           << "polling";
    }
    void eventsBothWays() {
        QFETCH(QString, serverTransports);
        QFETCH(QString, transport);
        PeerServer server({QStringLiteral("--transports=") + serverTransports});
        START(server);
        installation::setSocketUrl(server.url().toString());
        // The order list made by the first order event loads its first pages from here.
        test::TestServer api;
        installation::setApiBaseUrl(api.baseUrl().toString() + "/api/v1");
        const QJsonObject emptyPage{{"success", true}, {"data", QJsonObject{{"docs", QJsonArray{}}}}};
        api.on("/api/v1/order", test::ScriptedAnswer::json(emptyPage));
        api.on("/api/v1/order/kot", test::ScriptedAnswer::json(emptyPage));
        NotifierRecorder notes;
        test::ToastRecorder toasts;

        SocketService::initializeSocket(kSecret);
        QVERIFY(server.waitFor(QStringLiteral("CONNECT ") + transport));
        QVERIFY(server.waitFor(QStringLiteral("HANDSHAKE")));
        const QString handshake = server.lines.filter(QStringLiteral("HANDSHAKE")).first();
        QCOMPARE(handshake, QString(QStringLiteral("HANDSHAKE \"Bearer ") + kSecret + QStringLiteral("\"")));
        QVERIFY(waitUntil([] { return SocketService::client()->isConnected(); }));
        QCOMPARE(SocketService::client()->transportName(), transport);

        // A notification; one without text shows nothing.
        serverEmit(QStringLiteral("newNotification"), QJsonObject{{"title", "A"}, {"body", "B"}});
        serverEmit(QStringLiteral("newNotification"), QJsonObject{{"title", 7}});
        serverEmit(QStringLiteral("newNotification"), QJsonObject{{"title", "C"}, {"body", "D"}});
        QVERIFY(waitUntil([&] { return notes.shown.size() >= 2; }));
        QCOMPARE(notes.shown.size(), 2);
        QCOMPARE(notes.shown.at(0).id, QStringLiteral("Kemora"));
        QCOMPARE(notes.shown.at(0).title, QStringLiteral("A"));
        QCOMPARE(notes.shown.at(0).body, QStringLiteral("B"));

        // A product change toasts nothing; an order change is toasted and lands first in the list.
        serverEmit(QStringLiteral("onDocumentUpdated"),
                   QJsonObject{{"collection", "products"}, {"type", "update"}, {"doc", QJsonObject{{"_id", "p1"}}}});
        serverEmit(QStringLiteral("onDocumentUpdated"),
                   QJsonObject{{"collection", "orders"}, {"type", "new"}, {"doc", order("o1", "t1")}});
        QVERIFY(waitUntil([&] { return !toasts.toasts.isEmpty(); }));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Order Updated")});
        QCOMPARE(toasts.sounds, 1);
        auto* orders = Registry::instance().find<OrdersController>();
        QVERIFY(orders);
        QCOMPARE(orders->orders.size(), 1);
        QCOMPARE(orders->orders.at(0).orderNo.value_or(QString()), QStringLiteral("ORD-o1"));

        // The boards' three events, each with an acknowledgement request.
        SocketService::emitWithAck(QStringLiteral("onStageItemIndexUpdated"),
                                   {{"id", "lead1"}, {"oldIndex", 0}, {"newIndex", 2}});
        SocketService::emitWithAck(QStringLiteral("onTaskStageItemIndexUpdated"),
                                   {{"parentStageId", "s1"}, {"itemId", "i1"}, {"oldIndex", 1}, {"newIndex", 0}});
        SocketService::emitWithAck(QStringLiteral("onTaskStageItemParentUpdated"),
                                   {{"itemId", "i1"}, {"oldStageId", "s1"}, {"newStageId", "s2"}});
        QVERIFY(server.waitFor(QStringLiteral("EVENT onTaskStageItemParentUpdated")));
        QVERIFY(server.lines.contains(
            QStringLiteral(R"(EVENT onStageItemIndexUpdated ack [{"id":"lead1","newIndex":2,"oldIndex":0}])")));
        QVERIFY(server.lines.contains(QStringLiteral(
            R"(EVENT onTaskStageItemIndexUpdated ack [{"itemId":"i1","newIndex":0,"oldIndex":1,"parentStageId":"s1"}])")));
        QVERIFY(server.lines.contains(QStringLiteral(
            R"(EVENT onTaskStageItemParentUpdated ack [{"itemId":"i1","newStageId":"s2","oldStageId":"s1"}])")));
    }

    // The server dies, the service waits 1, 2, 4 … s (scaled) between attempts; the server comes
    // back on the same port and the next attempt connects and resets the count.
    void reconnectsWithBackoffAfterRestart() {
        PeerServer server({});
        START(server);
        const quint16 port = server.port();
        connectFresh(server);
        if (QTest::currentTestFailed()) return;
        QSignalSpy scheduled(&SocketService::instance(), &SocketService::reconnectScheduled);
        QTimer* backoff = backoffTimer();
        QVERIFY(backoff);

        server.stop();
        QVERIFY(waitUntil([&] { return scheduled.size() >= 4 && backoff->isActive(); }));
        // The back-off is held while the server starts again: however long node takes to start on
        // this machine, the attempts left must not run out meanwhile. The held attempt then goes
        // out with the nominal connect time-out, which a loaded machine's first answer keeps.
        backoff->stop();
        const int planned = int(scheduled.size());
        START(server, port);
        timing::setScale(1);
        backoff->start(0);
        QVERIFY(server.waitFor(QStringLiteral("CONNECT"), 1, 15000));
        QVERIFY(waitUntil([] { return SocketService::client()->isConnected(); }));
        QCOMPARE(SocketService::instance().reconnectAttempts(), 0);
        QVERIFY(!SocketService::instance().isReconnecting());
        QCOMPARE(scheduled.size(), planned);  // the held attempt connected: nothing planned after it
        timing::setScale(0.01);
        for (int i = 0; i < scheduled.size(); ++i) {
            QCOMPARE(scheduled.at(i).at(0).toInt(), i + 1);
            QCOMPARE(scheduled.at(i).at(1).toInt(), timing::scaled(SocketService::reconnectDelayMs(i)));
        }
    }

    void givesUpAfterTenAttempts() {
        PeerServer server({});
        START(server);
        connectFresh(server);
        if (QTest::currentTestFailed()) return;
        QSignalSpy scheduled(&SocketService::instance(), &SocketService::reconnectScheduled);
        QSignalSpy gaveUp(&SocketService::instance(), &SocketService::reconnectGaveUp);
        g_log.clear();
        server.stop();
        QVERIFY(waitUntil([&] { return gaveUp.size() == 1; }, 20000));
        // Nothing more can follow: no back-off planned, and the client (its own reconnection off) is down.
        QVERIFY(backoffTimer() && !backoffTimer()->isActive());
        QVERIFY(!SocketService::instance().isReconnecting());
        QCOMPARE(SocketService::client()->state(), socketio::SocketIoClient::State::Disconnected);
        QCOMPARE(scheduled.size(), 10);
        QCOMPARE(gaveUp.size(), 1);
        QList<int> delays;
        for (const QList<QVariant>& s : scheduled) delays << s.at(1).toInt();
        QCOMPARE(delays, (QList<int>{10, 20, 40, 80, 160, 320, 600, 600, 600, 600}));
        QVERIFY(g_log.contains(QStringLiteral("Maximum reconnect attempts reached.")));
    }

    void nominalDelays() {
        QList<int> seconds;
        for (int n = 0; n < 10; ++n) seconds << SocketService::reconnectDelayMs(n) / 1000;
        QCOMPARE(seconds, (QList<int>{1, 2, 4, 8, 16, 32, 60, 60, 60, 60}));
    }

    // Sign-out closes the channel (the server sees the client leave); a new sign-in opens a fresh
    // one whose back-off starts again.
    // The awaited event: the acknowledgement's arguments when the server answers; nothing after the
    // wait when it does not; nothing at once without a channel.
    void awaitedAcknowledgement() {
        QVERIFY(!SocketService::client());
        QVERIFY(
            !kemora::test::await(SocketService::emitWithAckAwaited(QStringLiteral("ackMe"), {{"n", 1}})).has_value());
        PeerServer server({});
        START(server);
        connectFresh(server);
        const auto answered =
            kemora::test::await(SocketService::emitWithAckAwaited(QStringLiteral("ackMe"), {{"n", 1}}, 60000));
        QVERIFY(answered.has_value());
        QCOMPARE(*answered, (QJsonArray{"ok", QJsonObject{{"n", 1}}}));
        // An answer after the wait is over is not the result, but reaches `onLateAnswer`: no wait at
        // all ends before any answer can come back over the socket.
        bool late = false;
        const auto early = kemora::test::await(
            SocketService::emitWithAckAwaited(QStringLiteral("ackMe"), {{"n", 2}}, 0, [&late] { late = true; }));
        QVERIFY(!early.has_value());
        QVERIFY(waitUntil([&late] { return late; }));
        // This event gets no acknowledgement: the wait (2 s, scaled) ends with nothing.
        const auto silent = kemora::test::await(
            SocketService::emitWithAckAwaited(QStringLiteral("onStageItemIndexUpdated"), {{"id", "l-1"}}));
        QVERIFY(!silent.has_value());
        QVERIFY(server.waitFor(QStringLiteral("EVENT onStageItemIndexUpdated ack")));
    }

    void signOutAndReopen() {
        PeerServer server({});
        START(server);
        installation::setSocketUrl(server.url().toString());
        SocketService::initializeSocket(kSecret);
        QVERIFY(server.waitFor(QStringLiteral("CONNECT")));
        QVERIFY(waitUntil([] { return SocketService::client()->isConnected(); }));
        SocketService::initializeSocket(QStringLiteral("second"));
        QVERIFY(server.waitFor(QStringLiteral("DISCONNECT client namespace disconnect")));
        // Waited for by its token: on a loaded machine the first session may have reconnected (a
        // second CONNECT with the old token) before the new one arrives.
        QVERIFY(server.waitFor(QStringLiteral("HANDSHAKE \"Bearer second\"")));
        QVERIFY(waitUntil([] { return SocketService::client()->isConnected(); }));
        QCOMPARE(server.lines.filter(QStringLiteral("HANDSHAKE")).last(),
                 QStringLiteral("HANDSHAKE \"Bearer second\""));
        QVERIFY(waitUntil([] { return SocketService::client()->isConnected(); }));

        const QPointer<socketio::SocketIoClient> closed = SocketService::client();
        // How many sessions connected before sign-out (two, or three when the first reconnected
        // before it was replaced): none connects after it.
        const int connected = server.count(QStringLiteral("CONNECT"));
        UserstateController session;
        session.clearSession();
        QVERIFY(!SocketService::client());
        QVERIFY(server.waitFor(QStringLiteral("DISCONNECT client namespace disconnect"), 2));
        // Nothing reconnects after sign-out: no back-off planned, and the closed client is down
        // (its own reconnection is off).
        QVERIFY(backoffTimer() && !backoffTimer()->isActive());
        QVERIFY(!SocketService::instance().isReconnecting());
        QVERIFY(closed);
        QCOMPARE(closed->state(), socketio::SocketIoClient::State::Disconnected);
        QCOMPARE(server.count(QStringLiteral("CONNECT")), connected);
    }

    // A thousand frames cut, spliced and bit-flipped from the parser corpus and from our own events;
    // afterwards the service still delivers a notification (reconnecting first if a frame closed it).
    void survivesMangledFrames() {
        const QDir corpus(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/engine_io"));
        QStringList seeds;
        for (const QFileInfo& f : corpus.entryInfoList(QDir::Files)) {
            QFile file(f.absoluteFilePath());
            if (file.open(QIODevice::ReadOnly)) seeds << QString::fromUtf8(file.readAll());
        }
        QVERIFY(seeds.size() > 20);
        seeds
            << QStringLiteral(R"(42["newNotification",{"title":"x","body":"y"}])")
            << QStringLiteral(
                   R"(42["onDocumentUpdated",{"collection":"orders","type":"new","doc":{"_id":"1","table":[{"_id":"t"}]}}])");
        QTemporaryDir dir;
        QRandomGenerator random(20261217);
        for (int i = 0; i < 1000; ++i) {
            QString frame = seeds.at(random.bounded(qsizetype(seeds.size())));
            switch (random.bounded(4)) {
                case 0:
                    frame.truncate(random.bounded(frame.size() + 1));
                    break;
                case 1:
                    if (!frame.isEmpty()) frame[random.bounded(frame.size())] = QChar(random.bounded(32, 127));
                    break;
                case 2:
                    frame.insert(random.bounded(frame.size() + 1), seeds.at(random.bounded(qsizetype(seeds.size()))));
                    break;
                default:
                    frame = QStringLiteral("42") + frame.mid(random.bounded(frame.size() + 1));
                    break;
            }
            QVERIFY(test::writeFile(dir.filePath(QStringLiteral("bad_%1").arg(i, 4, 10, QLatin1Char('0'))),
                                    frame.toUtf8()));
        }
        // Only the first connection is fed the frames: one of them may close the session, and the
        // service must then come back on a clean one.
        PeerServer server({QStringLiteral("--garbage-dir=") + dir.path(), QStringLiteral("--garbage-once")});
        START(server);
        installation::setSocketUrl(server.url().toString());
        NotifierRecorder notes;
        test::ToastRecorder toasts;
        SocketService::initializeSocket(kSecret);
        QVERIFY(server.waitFor(QStringLiteral("GARBAGE")));
        auto arrived = [&] {
            return std::any_of(notes.shown.begin(), notes.shown.end(),
                               [](const Shown& s) { return s.title == "still"; });
        };
        // Asked again while it does not come: a frame may drop the session the request went out on.
        for (int round = 0; round < 10 && !arrived(); ++round) {
            QVERIFY(waitUntil([] { return SocketService::client() && SocketService::client()->isConnected(); }, 15000));
            serverEmit(QStringLiteral("newNotification"), QJsonObject{{"title", "still"}, {"body", "here"}});
            waitUntil(arrived, 2000);
        }
        QVERIFY(arrived());
        QVERIFY(SocketService::instance().reconnectAttempts() < SocketService::maxReconnectAttempts);
    }
};

KEMORA_TEST_MAIN(TestSocketService)
}  // namespace tst_socket_service
#include "tst_socket_service.moc"
