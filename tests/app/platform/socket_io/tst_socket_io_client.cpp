// The live-channel client against the real socket.io server (tests/peers/socketio_server.js, run
// with node on loopback): both transports and the upgrade, events and acknowledgements both ways,
// the server's disconnect, a refused connect, the reconnection back-off, close(), ping time-outs,
// hostile packets, and that the token never reaches a log line or an error text.
#include "app/platform/socket_io/engine_io_transport.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/timing.h"
#include "tests/support/coro.h"
#include "tests/support/plugin_folder.h"
#include "tests/support/socketio_peer.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <memory>
#include <numeric>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_socket_io_client {
using namespace kemora::socketio;
using kemora::test::PeerServer;
using kemora::test::waitUntil;

namespace {

// A token with every character that a careless query encoding would break.
const QString kSecret = QStringLiteral("s3cr3t+/=&?é x");
const QString kToken = QStringLiteral("Bearer ") + kSecret;

// Everything the program logs while the tests run, to prove the token never appears in it.
QStringList g_logLines;
QtMessageHandler g_previousHandler = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;
// The test environment silences debug output; the client's own category is turned back on here.
void enableClientLog(QLoggingCategory* category) {
    if (g_previousFilter) g_previousFilter(category);
    if (qstrcmp(category->categoryName(), "kemora.socketio") == 0) category->setEnabled(QtDebugMsg, true);
}
void captureLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    g_logLines.append(message);
    static const bool verbose = qEnvironmentVariableIsSet("KEMORA_TEST_VERBOSE");
    if ((verbose || type != QtDebugMsg) && g_previousHandler) g_previousHandler(type, context, message);
}

// Records everything a client signals.
struct Recorder {
    struct Event {
        QString name;
        QJsonArray args;
        qint64 ackId;
    };
    explicit Recorder(SocketIoClient* c) {
        QObject::connect(c, &SocketIoClient::connected, c, [this] { ++connects; });
        QObject::connect(c, &SocketIoClient::disconnected, c, [this](DisconnectReason r) { disconnects.append(r); });
        QObject::connect(c, &SocketIoClient::eventReceived, c,
                         [this](const QString& n, const QJsonArray& a, qint64 id) {
                             events.append({n, a, id});
                         });
        QObject::connect(c, &SocketIoClient::errorOccurred, c, [this](SocketIoError e, const QString& m) {
            errors.append(e);
            errorTexts.append(m);
        });
        QObject::connect(c, &SocketIoClient::reconnectScheduled, c, [this](int attempt, int delay) {
            scheduled.append({attempt, delay});
        });
        QObject::connect(c, &SocketIoClient::reconnected, c, [this](int n) { reconnects.append(n); });
        QObject::connect(c, &SocketIoClient::reconnectFailed, c, [this] { ++gaveUp; });
        QObject::connect(c, &SocketIoClient::transportChanged, c, [this](const QString& t) { transports.append(t); });
    }
    std::optional<Event> event(const QString& name) const {
        for (const Event& e : events)
            if (e.name == name) return e;
        return std::nullopt;
    }
    bool waitEvent(const QString& name, int ms = 10000) const {
        return waitUntil([&] { return event(name).has_value(); }, ms);
    }
    QJsonArray lastArgs() const { return events.isEmpty() ? QJsonArray() : events.last().args; }
    int countErrors(SocketIoError e) const { return int(errors.count(e)); }

    int connects = 0;
    int gaveUp = 0;
    QList<DisconnectReason> disconnects;
    QList<Event> events;
    QList<SocketIoError> errors;
    QStringList errorTexts;
    QList<QPair<int, int>> scheduled;
    QList<int> reconnects;
    QStringList transports;
};

SocketIoOptions optionsFor(const PeerServer& server,
                           QList<Transport> transports = {Transport::WebSocket, Transport::Polling}) {
    SocketIoOptions o;
    o.url = server.url();
    o.query = {{QStringLiteral("token"), kToken}};
    o.transports = std::move(transports);
    return o;
}

// Nothing more can come from a client that has no timer running and no connection left: every
// reconnection, time-out and ping starts from one of its timers. Waits for the dropped connections
// to be deleted, then checks the timers; a proof of "nothing happens later" that takes no pause.
bool settled(const SocketIoClient& client) {
    if (!waitUntil([&] { return client.findChildren<EngineTransport*>().isEmpty(); })) {
        qWarning("the client still holds a connection");
        return false;
    }
    const QList<QTimer*> timers = client.findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    return !timers.isEmpty() && std::none_of(timers.begin(), timers.end(), [](QTimer* t) { return t->isActive(); });
}

QJsonValue parse(const char* text) {
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

// A server, a client of it and what the client signals, for the tests that begin connected.
// Made in this order: the client is made once the server has its port.
struct Live {
    Live(QStringList serverArgs, QList<Transport> transports = {Transport::WebSocket, Transport::Polling})
        : server(std::move(serverArgs)),
          started(server.start()),
          client(optionsFor(server, std::move(transports))),
          rec(&client) {}
    // Connects the client and waits until it is; false, with the reason in failure(), otherwise.
    bool connect() {
        if (!started) return false;
        client.connectToServer();
        return waitUntil([&] { return client.isConnected(); });
    }
    QString failure() const { return started ? QStringLiteral("the client did not connect") : server.error(); }

    PeerServer server;
    const bool started;
    SocketIoClient client;
    Recorder rec;
};

}  // namespace

}  // namespace tst_socket_io_client
Q_DECLARE_METATYPE(QList<kemora::socketio::Transport>)
namespace tst_socket_io_client {

#define START(server)                                               \
    do {                                                            \
        if (!(server).start()) QFAIL(qPrintable((server).error())); \
    } while (false)

namespace {

// One row a transport, the client offered that one alone.
void eachTransportAlone() {
    QTest::addColumn<QList<Transport>>("transports");
    QTest::newRow("websocket") << QList<Transport>{Transport::WebSocket};
    QTest::newRow("polling") << QList<Transport>{Transport::Polling};
}

}  // namespace

class TestSocketIoClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        g_previousFilter = QLoggingCategory::installFilter(enableClientLog);
        g_previousHandler = qInstallMessageHandler(captureLog);
    }

    void cleanupTestCase() {
        qInstallMessageHandler(g_previousHandler);
        QLoggingCategory::installFilter(g_previousFilter);
        QVERIFY2(!g_logLines.isEmpty(), "the client logged nothing: the secrecy check would prove nothing");
        for (const QString& line : std::as_const(g_logLines)) {
            QVERIFY2(!line.contains(kSecret) && !line.contains(QStringLiteral("s3cr3t")), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("token=")), qPrintable(line));
        }
    }

    void cleanup() { kemora::timing::setScale(1.0); }

    // The websocket comes from its plugin, loaded with the first connection; an installation without
    // it still connects, on long-polling.
    void withoutTheWebSocketPluginConnectsOnPolling() {
        PeerServer server({QStringLiteral("--transports=websocket,polling")});
        START(server);
        kemora::test::WithoutPlugins none;
        QVERIFY(none.isValid());
        SocketIoClient client(optionsFor(server, {Transport::WebSocket, Transport::Polling}));
        Recorder rec(&client);
        client.connectToServer();
        QVERIFY(waitUntil([&] { return client.isConnected(); }));
        QCOMPARE(client.transportName(), QStringLiteral("polling"));
        QVERIFY(server.waitFor(QStringLiteral("CONNECT polling")));
        QVERIFY(rec.waitEvent(QStringLiteral("several")));
    }

    void conversation_data() {
        QTest::addColumn<QString>("serverTransports");
        QTest::addColumn<QList<Transport>>("clientTransports");
        QTest::addColumn<QString>("expected");
        QTest::newRow("websocket") << QStringLiteral("websocket,polling")
                                   << QList<Transport>{Transport::WebSocket, Transport::Polling}
                                   << QStringLiteral("websocket");
        QTest::newRow("websocket refused, falls back to polling")
            << QStringLiteral("polling") << QList<Transport>{Transport::WebSocket, Transport::Polling}
            << QStringLiteral("polling");
        QTest::newRow("polling only") << QStringLiteral("polling") << QList<Transport>{Transport::Polling}
                                      << QStringLiteral("polling");
    }
    void conversation() {
        QFETCH(QString, serverTransports);
        QFETCH(QList<Transport>, clientTransports);
        QFETCH(QString, expected);
        Live live({QStringLiteral("--transports=") + serverTransports}, clientTransports);
        QVERIFY2(live.connect(), qPrintable(live.failure()));
        QCOMPARE(live.client.transportName(), expected);
        QVERIFY(!live.client.sessionId().isEmpty());
        QVERIFY(live.server.waitFor(QStringLiteral("CONNECT ") + expected));

        // The server read the query, '+', '&', '=', spaces and non-ASCII included, and sent events with an
        // object, an array, a string and several arguments.
        QVERIFY(live.rec.waitEvent(QStringLiteral("several")));
        QCOMPARE(live.rec.event(QStringLiteral("welcome"))->args,
                 (QJsonArray{QJsonObject{{QStringLiteral("token"), kToken},
                                         {QStringLiteral("n"), 1},
                                         {QStringLiteral("nested"), parse("{\"list\":[1,2]}")}}}));
        QCOMPARE(live.rec.event(QStringLiteral("list"))->args, QJsonArray{parse("[1,\"two\",{\"three\":3}]")});
        QCOMPARE(live.rec.event(QStringLiteral("text"))->args, QJsonArray{QStringLiteral("plain text ✓")});
        QCOMPARE(live.rec.event(QStringLiteral("several"))->args, parse("[\"a\",2,null,true]").toArray());
        QCOMPARE(live.rec.event(QStringLiteral("welcome"))->ackId, -1);

        // Emit without acknowledgement: the server gets the arguments and no ack callback.
        const QJsonArray payload{QJsonObject{{QStringLiteral("id"), QStringLiteral("L1")},
                                             {QStringLiteral("oldIndex"), 0},
                                             {QStringLiteral("newIndex"), 3}},
                                 QJsonArray{1, 2}, QStringLiteral("s")};
        live.client.emitEvent(QStringLiteral("echo"), payload);
        QVERIFY(live.rec.waitEvent(QStringLiteral("echoed")));
        QCOMPARE(live.rec.event(QStringLiteral("echoed"))->args, payload);
        QVERIFY(live.server.waitFor(QStringLiteral("EVENT echo noack")));

        // With acknowledgement and a handler: the answer arrives.
        std::optional<QJsonArray> answer;
        live.client.emitWithAck(QStringLiteral("ackMe"), {1, QStringLiteral("x")},
                                [&](const QJsonArray& a) { answer = a; });
        QVERIFY(waitUntil([&] { return answer.has_value(); }));
        QCOMPARE(*answer, (QJsonArray{QStringLiteral("ok"), 1, QStringLiteral("x")}));
        // With an acknowledgement request and no handler, as the boards send: the server sees the request.
        live.client.emitWithAck(QStringLiteral("onStageItemIndexUpdated"), {payload.first()});
        QVERIFY(live.server.waitFor(
            QStringLiteral("EVENT onStageItemIndexUpdated ack [{\"id\":\"L1\",\"newIndex\":3,\"oldIndex\":0}]")));

        // The server asks the client with an acknowledgement, and gets the answer.
        live.client.emitEvent(QStringLiteral("askClient"), {QStringLiteral("ready?")});
        QVERIFY(live.rec.waitEvent(QStringLiteral("question")));
        const auto question = *live.rec.event(QStringLiteral("question"));
        QCOMPARE(question.args, QJsonArray{QStringLiteral("ready?")});
        QVERIFY(question.ackId >= 0);
        live.client.sendAck(question.ackId, {QStringLiteral("yes")});
        QVERIFY(live.rec.waitEvent(QStringLiteral("answer")));
        QCOMPARE(live.rec.event(QStringLiteral("answer"))->args, QJsonArray{QStringLiteral("yes")});

        // The server's disconnect is seen and not reconnected.
        live.client.emitEvent(QStringLiteral("disconnectMe"));
        QVERIFY(waitUntil([&] { return !live.rec.disconnects.isEmpty(); }));
        QCOMPARE(live.rec.disconnects, QList<DisconnectReason>{DisconnectReason::ServerDisconnect});
        QVERIFY(live.server.waitFor(QStringLiteral("DISCONNECT server namespace disconnect")));
        QVERIFY(settled(live.client));
        QCOMPARE(live.client.state(), SocketIoClient::State::Disconnected);
        QVERIFY(live.rec.scheduled.isEmpty());
        QCOMPARE(live.server.count(QStringLiteral("CONNECT ")), 1);
        QCOMPARE(live.rec.connects, 1);
        QVERIFY(live.rec.errors.isEmpty());
    }

    void upgradeFromPolling() {
        Live live({QStringLiteral("--transports=polling,websocket")}, {Transport::Polling, Transport::WebSocket});
        QVERIFY2(live.connect(), qPrintable(live.failure()));
        // Emits made while the upgrade is under way are neither lost nor reordered.
        for (int i = 0; i < 20; ++i) live.client.emitEvent(QStringLiteral("echo"), {i});
        QVERIFY(live.server.waitFor(QStringLiteral("UPGRADE websocket")));
        QVERIFY(waitUntil([&] { return live.client.transportName() == QLatin1String("websocket"); }));
        QCOMPARE(live.rec.transports, (QStringList{QStringLiteral("polling"), QStringLiteral("websocket")}));
        QVERIFY(waitUntil([&] { return live.rec.events.count() >= 4 + 20; }));
        QList<int> echoed;
        for (const auto& e : live.rec.events)
            if (e.name == QLatin1String("echoed")) echoed.append(e.args.at(0).toInt());
        QList<int> expected(20);
        std::iota(expected.begin(), expected.end(), 0);
        QCOMPARE(echoed, expected);
        // The session goes on over the websocket.
        live.client.emitEvent(QStringLiteral("echo"), {QStringLiteral("after upgrade")});
        QVERIFY(waitUntil([&] { return live.rec.lastArgs() == QJsonArray{QStringLiteral("after upgrade")}; }));
        QCOMPARE(live.server.count(QStringLiteral("CONNECT ")), 1);
        QVERIFY(live.rec.disconnects.isEmpty());
    }

    void burstOverPolling() {
        // 3 MB of events queued at once: long-polling cuts them into bodies under the server's 1 MB limit.
        Live live({QStringLiteral("--transports=polling")}, {Transport::Polling});
        QVERIFY2(live.connect(), qPrintable(live.failure()));
        const QString filler(10000, u'x');
        for (int i = 0; i < 300; ++i) live.client.emitEvent(QStringLiteral("echo"), {i, filler});
        QVERIFY(waitUntil([&] { return live.rec.events.count() >= 4 + 300; }, 20000));
        QCOMPARE(live.rec.lastArgs(), QJsonArray({299, filler}));
        QVERIFY(live.rec.disconnects.isEmpty());
        QCOMPARE(live.server.count(QStringLiteral("CONNECT ")), 1);
    }

    void refusedConnect() {
        PeerServer server({});
        START(server);
        SocketIoOptions options = optionsFor(server);
        options.query = {{QStringLiteral("token"), QStringLiteral("Bearer reject")}};
        SocketIoClient client(options);
        Recorder rec(&client);
        client.connectToServer();
        QVERIFY(waitUntil([&] { return !rec.errors.isEmpty(); }));
        QCOMPARE(rec.errors, QList<SocketIoError>{SocketIoError::ConnectRefused});
        QCOMPARE(rec.errorTexts, QStringList{QStringLiteral("unauthorized")});
        QVERIFY(settled(client));
        QCOMPARE(client.state(), SocketIoClient::State::Disconnected);
        QVERIFY(rec.scheduled.isEmpty());
        QCOMPARE(rec.connects, 0);
    }

    void reconnectBackoff() {
        Live live({});
        QVERIFY2(live.connect(), qPrintable(live.failure()));
        // The nominal 1, 2, 4, … 60 s shortened a hundredfold through the timing knob (once connected, so
        // that a slow first answer of a fresh server cannot hit the shortened connect time-out).
        kemora::timing::setScale(0.01);

        // Server killed: reconnection on the back-off; server back on the same port: reconnected.
        live.server.stop();
        QVERIFY(waitUntil([&] { return live.rec.scheduled.size() >= 3; }));
        QCOMPARE(live.rec.disconnects, QList<DisconnectReason>{DisconnectReason::TransportClose});
        QVERIFY(live.server.start(live.server.port()));
        QVERIFY(waitUntil([&] { return live.rec.connects == 2; }));
        QCOMPARE(live.rec.reconnects.size(), 1);
        QVERIFY(live.rec.reconnects.first() >= 3);
        QCOMPARE(live.client.reconnectAttempt(), 0);

        // Killed for good: ten attempts on 2^n capped at 60 (scaled), then it gives up and stays down.
        live.rec.scheduled.clear();
        live.server.stop();
        QVERIFY(waitUntil([&] { return live.rec.gaveUp == 1; }, 15000));
        const QList<QPair<int, int>> expected = {{1, 10},  {2, 20},  {3, 40},  {4, 80},  {5, 160},
                                                 {6, 320}, {7, 600}, {8, 600}, {9, 600}, {10, 600}};
        QCOMPARE(live.rec.scheduled, expected);
        QCOMPARE(live.rec.countErrors(SocketIoError::ConnectFailed) >= 10, true);
        QVERIFY(settled(live.client));
        QCOMPARE(live.rec.scheduled.size(), 10);
        QCOMPARE(live.client.state(), SocketIoClient::State::Disconnected);
    }

    void closeStopsReconnection() {
        // connectToServer() on an open client closes the old session first.
        Live live({});
        QVERIFY2(live.connect(), qPrintable(live.failure()));
        live.client.connectToServer();
        QVERIFY(live.server.waitFor(QStringLiteral("DISCONNECT client namespace disconnect")));
        QVERIFY(waitUntil([&] { return live.rec.connects == 2; }));
        QVERIFY(live.server.waitFor(QStringLiteral("CONNECT "), 2));
        QCOMPARE(live.rec.disconnects, QList<DisconnectReason>{DisconnectReason::ClientClose});
        kemora::timing::setScale(0.01);

        // close() on a live session says goodbye, and no reconnection follows.
        live.client.close();
        QVERIFY(live.server.waitFor(QStringLiteral("DISCONNECT client namespace disconnect"), 2));
        QCOMPARE(live.rec.disconnects, QList<DisconnectReason>(2, DisconnectReason::ClientClose));
        QVERIFY(settled(live.client));
        QCOMPARE(live.rec.connects, 2);
        QCOMPARE(live.server.count(QStringLiteral("CONNECT ")), 2);
        QVERIFY(live.rec.scheduled.isEmpty());
        QCOMPARE(live.client.state(), SocketIoClient::State::Disconnected);
    }

    void closeFromHandler_data() {
        QTest::addColumn<int>("when");
        QTest::addColumn<int>("plans");  // reconnections scheduled before the close
        QTest::newRow("on disconnected") << 0 << 0;
        QTest::newRow("on reconnection scheduled") << 1 << 1;
        QTest::newRow("on failed attempt") << 2 << 1;
    }
    void closeFromHandler() {
        // close() from any of the client's own signals ends reconnection, even when the server comes back.
        QFETCH(int, when);
        Live live({});
        QVERIFY2(live.connect(), qPrintable(live.failure()));
        kemora::timing::setScale(0.01);
        auto closeIt = [&] { live.client.close(); };
        if (when == 0) QObject::connect(&live.client, &SocketIoClient::disconnected, &live.client, closeIt);
        if (when == 1) QObject::connect(&live.client, &SocketIoClient::reconnectScheduled, &live.client, closeIt);
        if (when == 2) QObject::connect(&live.client, &SocketIoClient::errorOccurred, &live.client, closeIt);
        live.server.stop();
        QVERIFY(waitUntil([&] { return !live.rec.disconnects.isEmpty(); }));
        QVERIFY(waitUntil([&] { return when != 2 || !live.rec.errors.isEmpty(); }));
        QVERIFY(settled(live.client));
        QVERIFY(live.server.start(live.server.port()));
        QTEST(int(live.rec.scheduled.size()), "plans");
        QCOMPARE(live.rec.connects, 1);
        QCOMPARE(live.server.count(QStringLiteral("CONNECT ")), 0);
        QCOMPARE(live.client.state(), SocketIoClient::State::Disconnected);
    }

    void pingTimeout_data() { eachTransportAlone(); }
    void pingTimeout() {
        QFETCH(QList<Transport>, transports);
        // The first connection is never pinged again; the client notices within interval + timeout.
        // The time-out is ten times what a loaded machine may take to answer a ping, so that the
        // second session, pinged as usual, is never dropped for a late pong.
        PeerServer server({QStringLiteral("--ping-interval=300"), QStringLiteral("--ping-timeout=2000"),
                           QStringLiteral("--silent-first=1"), QStringLiteral("--transports=websocket,polling")});
        START(server);
        SocketIoOptions options = optionsFor(server, transports);
        options.upgrade = false;
        SocketIoClient client(options);
        Recorder rec(&client);
        client.connectToServer();
        QVERIFY(waitUntil([&] { return client.isConnected(); }));
        kemora::timing::setScale(0.01);  // the back-off; the ping figures are the server's
        QElapsedTimer clock;
        clock.start();
        QVERIFY(waitUntil([&] { return !rec.disconnects.isEmpty(); }, 30000));
        QCOMPARE(rec.disconnects.first(), DisconnectReason::PingTimeout);
        QVERIFY2(clock.elapsed() >= 2000, QByteArray::number(clock.elapsed()).constData());
        // It reconnects, and the second session, pinged as usual, lives on: three more pongs reach
        // the server and nothing disconnects meanwhile.
        QVERIFY(waitUntil([&] { return rec.connects == 2; }));
        const int pongs = server.count(QStringLiteral("PONG"));
        QVERIFY(server.waitFor(QStringLiteral("PONG"), pongs + 3, 30000));
        QCOMPARE(rec.disconnects.size(), 1);
        QVERIFY(client.isConnected());
        client.emitEvent(QStringLiteral("echo"), {QStringLiteral("alive")});
        QVERIFY(waitUntil([&] { return rec.lastArgs() == QJsonArray{QStringLiteral("alive")}; }));
    }

    void frozenServer() {
        // The whole server hangs: pings stop, and new attempts find a port that accepts but never answers.
        // The ping time-out notices, each attempt ends on the connect time-out, and once the server
        // thaws the client is back.
        Live live({QStringLiteral("--ping-interval=300"), QStringLiteral("--ping-timeout=200")});
        QVERIFY2(live.connect(), qPrintable(live.failure()));
        kemora::timing::setScale(0.01);  // from now on: connect time-out 200 ms, back-off from 10 ms
        live.server.freeze(true);
        QVERIFY(waitUntil([&] { return !live.rec.disconnects.isEmpty(); }, 5000));
        QCOMPARE(live.rec.disconnects.first(), DisconnectReason::PingTimeout);
        QVERIFY(
            waitUntil([&] { return live.rec.errorTexts.count(QStringLiteral("connection timed out")) >= 2; }, 5000));
        QCOMPARE(live.rec.connects, 1);
        live.server.freeze(false);
        QVERIFY(waitUntil([&] { return live.rec.connects == 2; }, 10000));
        QCOMPARE(live.rec.reconnects.size(), 1);
        QVERIFY(live.rec.reconnects.first() >= 2);
        QCOMPARE(live.rec.gaveUp, 0);
        live.client.emitEvent(QStringLiteral("echo"), {QStringLiteral("thawed")});
        QVERIFY(waitUntil([&] { return live.rec.lastArgs() == QJsonArray{QStringLiteral("thawed")}; }));
    }

    void hostilePackets_data() { eachTransportAlone(); }
    void hostilePackets() {
        QFETCH(QList<Transport>, transports);
        const QString corpus =
            qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/engine_io");
        PeerServer server({QStringLiteral("--garbage-dir=") + corpus});
        START(server);
        SocketIoOptions options = optionsFor(server, transports);
        options.upgrade = false;
        SocketIoClient client(options);
        Recorder rec(&client);
        client.connectToServer();
        QVERIFY(server.waitFor(QStringLiteral("GARBAGE")));
        // The good packet after the garbage is handled, the session stays, and the next exchange works.
        QVERIFY(rec.waitEvent(QStringLiteral("after")));
        QCOMPARE(rec.event(QStringLiteral("after"))->args, QJsonArray({QJsonObject{{QStringLiteral("ok"), true}}}));
        QVERIFY(rec.countErrors(SocketIoError::MalformedPacket) >= 20);
        QVERIFY(rec.disconnects.isEmpty());
        QVERIFY(client.isConnected());
        // Packets in a namespace the client did not join, and acks nobody waits for, were ignored.
        QVERIFY(!rec.event(QStringLiteral("a")));
        client.emitWithAck(QStringLiteral("ackMe"), {QStringLiteral("still here")}, [&](const QJsonArray& a) {
            rec.events.append({QStringLiteral("ack"), a, -1});
        });
        QVERIFY(rec.waitEvent(QStringLiteral("ack")));
        QCOMPARE(rec.event(QStringLiteral("ack"))->args,
                 (QJsonArray{QStringLiteral("ok"), QStringLiteral("still here")}));
        QCOMPARE(server.count(QStringLiteral("CONNECT ")), 1);
    }

    void unreachableServerAndSecrecy() {
        // Nothing listens: the errors say what failed, never where (the URL holds the token).
        kemora::timing::setScale(0.01);
        PeerServer server({});
        START(server);
        const QUrl url = server.url();
        server.stop();
        SocketIoOptions options;
        options.url = url;
        options.query = {{QStringLiteral("token"), kToken}};
        options.reconnectAttempts = 2;
        SocketIoClient client(options);
        Recorder rec(&client);
        client.connectToServer();
        QVERIFY(waitUntil([&] { return rec.gaveUp == 1; }));
        QCOMPARE(rec.scheduled.size(), 2);
        QCOMPARE(rec.countErrors(SocketIoError::ConnectFailed), 3);
        for (const QString& text : std::as_const(rec.errorTexts)) {
            QVERIFY2(!text.contains(QStringLiteral("s3cr3t")) && !text.contains(QStringLiteral("127.0.0.1")),
                     qPrintable(text));
        }
        // Emits made while down wait for a connection; close() drops them.
        client.emitEvent(QStringLiteral("echo"), {1});
        client.close();
        kemora::timing::setScale(1.0);
        QVERIFY(server.start(url.port()));
        client.connectToServer();
        QVERIFY(waitUntil([&] { return client.isConnected(); }));
        // Events go out in order: once a later one has arrived, the dropped one would have too.
        client.emitEvent(QStringLiteral("echo"), {3});
        QVERIFY(server.waitFor(QStringLiteral("EVENT echo noack [3]")));
        QCOMPARE(server.count(QStringLiteral("EVENT echo noack [1]")), 0);
        // …while an emit made before the connection completes is delivered once it does.
        client.close();
        client.connectToServer();
        client.emitEvent(QStringLiteral("echo"), {2});
        QVERIFY(server.waitFor(QStringLiteral("EVENT echo noack [2]")));
    }
};

KEMORA_TEST_MAIN(TestSocketIoClient)
}  // namespace tst_socket_io_client
#include "tst_socket_io_client.moc"
