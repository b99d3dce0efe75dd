// A Socket.IO 4 client (Engine.IO 4) on QtWebSockets and QNetworkAccessManager, for the live channel.
//
//   SocketIoOptions options;
//   options.url = QUrl("https://server.example");            // the origin; the default path applies
//   options.query = {{"token", "Bearer " + token}};
//   auto* client = new SocketIoClient(options, parent);
//   connect(client, &SocketIoClient::eventReceived, ...);
//   client->connectToServer();
//   client->emitWithAck("onStageItemIndexUpdated", {QJsonObject{...}});
//
// Transports are tried in the options' order (websocket, then long-polling); a connection that
// starts on long-polling moves to the websocket when the server offers it. A lost connection is
// reopened on the back-off of `reconnectDelay`, at most `reconnectAttempts` times in a row.
// A disconnect that the server asked for, a refused connect and close() are not reconnected.
//
// The URL and query (which hold the token) are never logged nor put into error messages.
#pragma once

#include "app/platform/socket_io/engine_io_packet.h"

#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QTimer;

namespace kemora::socketio {

class EngineTransport;
class PollingTransport;
class SocketPacketAssembler;
struct SocketPacket;

enum class Transport { WebSocket, Polling };

struct SocketIoOptions {
    QUrl url;  // scheme, host and port of the server
    QString path = QStringLiteral("/socket.io/");
    QList<QPair<QString, QString>> query;  // sent with every handshake request, in this order
    QList<Transport> transports = {Transport::WebSocket, Transport::Polling};
    bool upgrade = true;  // long-polling → websocket when both are allowed
    bool reconnection = true;
    int reconnectAttempts = 10;
    // Delay before reconnection attempt n (0-based), in ms. Default: 2^n seconds, at most 60,
    // through timing::scaled().
    std::function<int(int attempt)> reconnectDelay;
    int connectTimeoutMs = 20000;  // nominal, through timing::scaled()
    // Makes the transport of each attempt in place of the websocket and long-polling ones, so that a
    // harness can drive the client with packets of its own; empty: the real transports.
    std::function<EngineTransport*(Transport kind, const QUrl& url, QObject* parent)> makeTransport;

    static int defaultReconnectDelay(int attempt);
};

enum class DisconnectReason {
    ClientClose,       // close() or a new connectToServer()
    ServerDisconnect,  // the server ended the session: not reconnected
    TransportClose,    // the connection was lost
    PingTimeout,       // the server stopped pinging
};

enum class SocketIoError {
    ConnectFailed,    // an attempt could not reach the server or did not complete in time
    ConnectRefused,   // the server refused the connection (its message in the error text)
    MalformedPacket,  // a packet from the server was dropped
};

class SocketIoClient : public QObject {
    Q_OBJECT
public:
    using AckCallback = std::function<void(const QJsonArray& args)>;
    enum class State { Disconnected, Connecting, Connected, WaitingToReconnect };
    Q_ENUM(State)

    explicit SocketIoClient(SocketIoOptions options, QObject* parent = nullptr);
    ~SocketIoClient() override;

    // Opens the connection; an open or pending one is closed first.
    void connectToServer();
    // Says goodbye to the server, stops every timer; no reconnection follows.
    void close();

    // Sends an event. While not connected it is kept and sent once connected (until close()).
    void emitEvent(const QString& event, const QJsonArray& args = {});
    // The same with an acknowledgement request; `onAck` (may be empty) gets the server's answer.
    // Answers still awaited when the connection drops never come and are forgotten.
    void emitWithAck(const QString& event, const QJsonArray& args, AckCallback onAck = {});
    // Answers a server event that asked for an acknowledgement (ackId from eventReceived).
    void sendAck(qint64 ackId, const QJsonArray& args = {});

    State state() const { return m_state; }
    bool isConnected() const { return m_state == State::Connected; }
    // "websocket" or "polling" while a transport is in use, empty otherwise.
    QString transportName() const;
    QString sessionId() const { return m_socketId; }
    int reconnectAttempt() const { return m_attempt; }
    const SocketIoOptions& options() const { return m_options; }

Q_SIGNALS:
    void connected();
    void disconnected(kemora::socketio::DisconnectReason reason);
    // ackId is -1 when the server asked for no acknowledgement.
    void eventReceived(const QString& event, const QJsonArray& args, qint64 ackId);
    void errorOccurred(kemora::socketio::SocketIoError error, const QString& message);
    void reconnectScheduled(int attempt, int delayMs);  // attempt counts from 1
    void reconnected(int attempts);
    void reconnectFailed();  // the attempts ran out
    void transportChanged(const QString& name);

private:
    enum class Phase { Idle, Opening, Handshaking, Open };

    QUrl transportUrl(Transport transport) const;
    void startAttempt();
    void openTransport(int index);
    void adoptTransport(EngineTransport* transport);
    void dropTransport(EngineTransport*& transport, const QList<EnginePacket>& farewell = {});
    void onTransportFailed(const QString& reason);
    void onEnginePacket(const EnginePacket& packet);
    void onEngineOpen(const QByteArray& data);
    void onSocketMessage(const EnginePacket& packet);
    void onSocketPacket(const SocketPacket& packet);
    void onConnectTimeout();
    void onPingTimeout();
    void attemptFailed(const QString& reason);
    void connectionLost(DisconnectReason reason);
    void scheduleReconnect();
    void resetPingTimer();
    void sendEngine(const QList<EnginePacket>& packets);
    void sendSocketPacket(const SocketPacket& packet);
    void flushPending();
    void teardown(bool farewell);
    void startUpgrade();
    void abortUpgrade();
    void setState(State state);

    SocketIoOptions m_options;
    QNetworkAccessManager* m_network;
    QTimer* m_pingTimer;
    QTimer* m_connectTimer;
    QTimer* m_reconnectTimer;
    std::unique_ptr<SocketPacketAssembler> m_assembler;

    State m_state = State::Disconnected;
    Phase m_phase = Phase::Idle;
    EngineTransport* m_transport = nullptr;
    EngineTransport* m_probe = nullptr;  // websocket being tried for the upgrade
    bool m_upgrading = false;            // polling paused, probe answered: writes wait
    int m_transportIndex = 0;
    int m_attempt = 0;         // reconnection attempts since the last connection
    quint64 m_generation = 0;  // bumped by close() and connectToServer(): stale plans stop
    int m_pingInterval = 0;
    int m_pingTimeout = 0;
    QString m_engineSid;
    QString m_socketId;
    QStringList m_upgrades;

    struct PendingEmit {
        QByteArray text;
        std::optional<qint64> ackId;
    };
    QList<PendingEmit> m_pendingEmits;
    QList<EnginePacket> m_writeBuffer;  // engine packets held during an upgrade
    QHash<qint64, AckCallback> m_acks;
    qint64 m_nextAckId = 0;
};

}  // namespace kemora::socketio

Q_DECLARE_METATYPE(kemora::socketio::DisconnectReason)
Q_DECLARE_METATYPE(kemora::socketio::SocketIoError)
