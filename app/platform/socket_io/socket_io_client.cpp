/*
 * Runs a Socket.IO client over Engine.IO transports: it opens one, shakes hands twice (engine
 * open, then Socket.IO connect), carries events and acks both ways and reconnects after a loss.
 * Incoming packets pass through onEnginePacket, onSocketMessage and onSocketPacket; outgoing ones
 * end in sendEngine, which holds them back during an upgrade. m_phase tracks the protocol within
 * one attempt, m_state what the outside sees. A session ends with teardown first and signals
 * afterwards, and m_generation shows whether a handler closed or reopened the client meanwhile.
 */
#include "app/platform/socket_io/socket_io_client.h"

#include "app/platform/socket_io/engine_io_packet.h"
#include "app/platform/socket_io/engine_io_transport.h"
#include "app/platform/socket_io/socket_io_packet.h"
#include "app/platform/timing.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QSet>
#include <QTimer>
#include <utility>

namespace kemora::socketio {

Q_LOGGING_CATEGORY(lcSocketIo, "kemora.socketio")

namespace {
// Emits asked while the connection is down wait for it, up to this many (the oldest go first).
constexpr int kMaxPendingEmits = 1000;
}  // namespace

// Doubles from 1 s: attempts 0 to 5 give 1, 2, 4, 8, 16 and 32 s, and from 6 on 60 s, before
// scaling. The cut at 6 also keeps the shift from overflowing for large counts, and a negative
// attempt counts as 0.
int SocketIoOptions::defaultReconnectDelay(int attempt) {
    const int seconds = attempt >= 6 ? 60 : std::min(1 << std::max(attempt, 0), 60);
    return timing::scaled(seconds * 1000);
}

SocketIoClient::SocketIoClient(SocketIoOptions options, QObject* parent)
    : QObject(parent),
      m_options(std::move(options)),
      m_network(new QNetworkAccessManager(this)),
      m_pingTimer(new QTimer(this)),
      m_connectTimer(new QTimer(this)),
      m_reconnectTimer(new QTimer(this)),
      m_assembler(std::make_unique<SocketPacketAssembler>()) {
    qRegisterMetaType<DisconnectReason>();
    qRegisterMetaType<SocketIoError>();
    if (!m_options.reconnectDelay) m_options.reconnectDelay = &SocketIoOptions::defaultReconnectDelay;
    // openTransport(0) indexes this list without a check, so it must hold at least one entry.
    if (m_options.transports.isEmpty()) m_options.transports = {Transport::WebSocket, Transport::Polling};
    m_network->setAutoDeleteReplies(false);
    for (QTimer* timer : {m_pingTimer, m_connectTimer, m_reconnectTimer}) timer->setSingleShot(true);
    connect(m_pingTimer, &QTimer::timeout, this, &SocketIoClient::onPingTimeout);
    connect(m_connectTimer, &QTimer::timeout, this, &SocketIoClient::onConnectTimeout);
    connect(m_reconnectTimer, &QTimer::timeout, this, &SocketIoClient::startAttempt);
}

SocketIoClient::~SocketIoClient() {
    teardown(false);
}

QString SocketIoClient::transportName() const {
    return m_transport ? m_transport->name() : QString();
}

void SocketIoClient::setState(State state) {
    if (m_state == state) return;
    m_state = state;
    qCDebug(lcSocketIo) << "state" << state;
}

// --- connecting ---

void SocketIoClient::connectToServer() {
    // Marks a deliberate open or close. A function that emits a signal compares the value from
    // before and after, so a handler that calls close() or connectToServer() wins over the
    // reconnection about to start.
    ++m_generation;
    const bool wasConnected = m_state == State::Connected;
    // Starts afresh even when already connected. Emits still waiting in m_pendingEmits survive and
    // go out over the new session, whereas close() discards them.
    teardown(true);
    m_reconnectTimer->stop();
    m_attempt = 0;
    setState(State::Disconnected);
    const quint64 generation = m_generation;
    if (wasConnected) Q_EMIT disconnected(DisconnectReason::ClientClose);
    if (generation == m_generation) startAttempt();  // unless a handler closed or reopened it
}

void SocketIoClient::close() {
    ++m_generation;
    const bool wasConnected = m_state == State::Connected;
    teardown(true);
    m_reconnectTimer->stop();
    m_pendingEmits.clear();
    // The waiting callbacks are dropped uncalled, so a caller must not count on an answer after
    // close().
    m_acks.clear();
    m_attempt = 0;
    setState(State::Disconnected);
    if (wasConnected) Q_EMIT disconnected(DisconnectReason::ClientClose);
}

QUrl SocketIoClient::transportUrl(Transport transport) const {
    QUrl url = m_options.url;
    if (transport == Transport::WebSocket) {
        url.setScheme(url.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
    }
    QString path = m_options.path.isEmpty() ? QStringLiteral("/socket.io/") : m_options.path;
    if (!path.endsWith(u'/')) path += u'/';
    url.setPath(path);
    // Encoded by hand: QUrlQuery leaves '+' as it is, which the server would read as a space.
    QByteArrayList items;
    for (const auto& [key, value] : m_options.query) {
        items.append(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
    }
    items.append(QByteArrayLiteral("EIO=4"));
    items.append("transport=" + QByteArray(transport == Transport::WebSocket ? "websocket" : "polling"));
    // The sid is empty for a first transport, since teardown() clears it, and set for the upgrade
    // probe, which thereby joins the running session. A polling transport learns it later through
    // setSid().
    if (!m_engineSid.isEmpty()) items.append("sid=" + QUrl::toPercentEncoding(m_engineSid));
    url.setQuery(QString::fromLatin1(items.join('&')), QUrl::StrictMode);
    return url;
}

void SocketIoClient::startAttempt() {
    setState(State::Connecting);
    // One deadline for the whole attempt: it covers the transports tried in turn and runs until
    // the Socket.IO connect packet arrives, so falling back does not extend it.
    m_connectTimer->start(timing::scaled(m_options.connectTimeoutMs));
    openTransport(0);
}

void SocketIoClient::openTransport(int index) {
    m_transportIndex = index;
    m_phase = Phase::Opening;
    const Transport kind = m_options.transports.at(index);
    EngineTransport* transport = nullptr;
    if (m_options.makeTransport) {
        transport = m_options.makeTransport(kind, transportUrl(kind), this);
    } else if (kind == Transport::WebSocket) {
        transport = new WebSocketTransport(transportUrl(kind), this);
    } else {
        transport = new PollingTransport(transportUrl(kind), m_network, this);
    }
    qCDebug(lcSocketIo) << "opening" << transport->name();
    // Adopted before open(), so that the handlers are in place and m_transport already matches
    // when the first signal comes.
    adoptTransport(transport);
    transport->open();
}

void SocketIoClient::adoptTransport(EngineTransport* transport) {
    m_transport = transport;
    connect(transport, &EngineTransport::packetReceived, this, [this, transport](const EnginePacket& packet) {
        if (transport == m_transport) onEnginePacket(packet);
    });
    connect(transport, &EngineTransport::failed, this, [this, transport](const QString& reason) {
        if (transport == m_transport) onTransportFailed(reason);
    });
    connect(transport, &EngineTransport::malformedReceived, this, [this](int count) {
        Q_EMIT errorOccurred(SocketIoError::MalformedPacket,
                             QStringLiteral("%1 malformed packet(s) dropped").arg(count));
    });
}

// Nulls the very variable passed in. Signals are cut before close(), and deletion is deferred
// because this can run inside a handler of that same transport.
void SocketIoClient::dropTransport(EngineTransport*& transport, const QList<EnginePacket>& farewell) {
    if (!transport) return;
    transport->disconnect(this);
    transport->close(farewell);
    transport->deleteLater();
    transport = nullptr;
}

// Acts by how far the connection got: a connected session is reported lost, a transport without
// its open packet makes way for the next one, and a loss during the Socket.IO handshake fails the
// whole attempt.
void SocketIoClient::onTransportFailed(const QString& reason) {
    qCDebug(lcSocketIo) << "transport failed:" << reason;
    if (m_state == State::Connected) {
        connectionLost(DisconnectReason::TransportClose);
        return;
    }
    // Before the server's open packet, the next transport of the list gets its chance.
    if (m_phase == Phase::Opening && m_transportIndex + 1 < m_options.transports.size()) {
        dropTransport(m_transport);
        openTransport(m_transportIndex + 1);
        return;
    }
    attemptFailed(reason);
}

void SocketIoClient::onConnectTimeout() {
    if (m_state == State::Connecting) attemptFailed(QStringLiteral("connection timed out"));
}

void SocketIoClient::onPingTimeout() {
    qCDebug(lcSocketIo) << "ping timeout";
    if (m_state == State::Connected) {
        connectionLost(DisconnectReason::PingTimeout);
    } else if (m_state == State::Connecting) {
        attemptFailed(QStringLiteral("ping timeout"));
    }
}

// Cleans up before emitting, so a handler of errorOccurred finds no half-open transport and may
// call connectToServer() itself.
void SocketIoClient::attemptFailed(const QString& reason) {
    teardown(false);
    const quint64 generation = m_generation;
    Q_EMIT errorOccurred(SocketIoError::ConnectFailed, reason);
    if (generation == m_generation) scheduleReconnect();
}

void SocketIoClient::connectionLost(DisconnectReason reason) {
    teardown(false);
    setState(State::Disconnected);
    const quint64 generation = m_generation;
    Q_EMIT disconnected(reason);
    // A handler may have closed or reopened the client meanwhile.
    if (generation == m_generation) scheduleReconnect();
}

void SocketIoClient::scheduleReconnect() {
    if (!m_options.reconnection) {
        setState(State::Disconnected);
        return;
    }
    // With reconnectAttempts at 3, the first three failures schedule retries 1, 2 and 3, and the
    // fourth emits reconnectFailed.
    if (m_attempt >= m_options.reconnectAttempts) {
        qCDebug(lcSocketIo) << "reconnection gave up after" << m_attempt << "attempts";
        m_attempt = 0;
        setState(State::Disconnected);
        Q_EMIT reconnectFailed();
        return;
    }
    // The delay uses the count before the increment and the signal the one after: the first retry
    // asks for reconnectDelay(0) and is announced as 1. A negative delay becomes 0.
    const int delay = std::max(0, m_options.reconnectDelay(m_attempt));
    ++m_attempt;
    setState(State::WaitingToReconnect);
    m_reconnectTimer->start(delay);
    qCDebug(lcSocketIo) << "reconnection" << m_attempt << "in" << delay << "ms";
    Q_EMIT reconnectScheduled(m_attempt, delay);
}

// Drops the transports and the session; `farewell` tells the server goodbye first.
void SocketIoClient::teardown(bool farewell) {
    m_pingTimer->stop();
    m_connectTimer->stop();
    dropTransport(m_probe);
    // What goes out depends on the phase: Open sends the Socket.IO disconnect and the engine
    // close, Handshaking the close alone, Opening and Idle nothing, as no session is established.
    QList<EnginePacket> goodbye;
    if (farewell && m_phase == Phase::Open) {
        goodbye.append(EnginePacket::text(EnginePacketType::Message,
                                          encodeSocketPacket(SocketPacket::make(SocketPacketType::Disconnect))));
    }
    if (farewell && m_phase != Phase::Opening && m_phase != Phase::Idle) {
        goodbye.append(EnginePacket::text(EnginePacketType::Close));
    }
    // Packets held for the upgrade go out with the goodbye, in order.
    if (!goodbye.isEmpty()) goodbye = m_writeBuffer + goodbye;
    dropTransport(m_transport, goodbye);
    m_writeBuffer.clear();
    m_upgrading = false;
    m_phase = Phase::Idle;
    m_engineSid.clear();
    m_socketId.clear();
    m_upgrades.clear();
    m_assembler->reset();
    // Answers to packets already sent will not come over a new session.
    QSet<qint64> waiting;
    for (const PendingEmit& e : std::as_const(m_pendingEmits)) {
        if (e.ackId) waiting.insert(*e.ackId);
    }
    // Callbacks whose emit is still queued are kept. With acks 5 and 6 waiting and only 6 in
    // m_pendingEmits, 5 is erased uncalled and 6 stays.
    for (auto it = m_acks.begin(); it != m_acks.end();) {
        it = waiting.contains(it.key()) ? std::next(it) : m_acks.erase(it);
    }
}

// --- Engine.IO ---

void SocketIoClient::resetPingTimer() {
    // With an interval of 25000 ms and a timeout of 20000 ms the server may stay silent for 45 s
    // before onPingTimeout() runs.
    if (m_pingInterval > 0) m_pingTimer->start(m_pingInterval + m_pingTimeout);
}

// In the Opening phase only Open and Close have an effect. Close picks its exit by state, because
// only a session that was Connected reports disconnected().
void SocketIoClient::onEnginePacket(const EnginePacket& packet) {
    if (m_phase == Phase::Idle) return;
    if (m_phase != Phase::Opening) resetPingTimer();  // whatever the server sends shows it is alive
    switch (packet.type) {
        case EnginePacketType::Open:
            if (m_phase == Phase::Opening) onEngineOpen(packet.data);
            return;
        case EnginePacketType::Close:
            if (m_state == State::Connected) {
                connectionLost(DisconnectReason::TransportClose);
            } else {
                attemptFailed(QStringLiteral("closed by the server"));
            }
            return;
        case EnginePacketType::Ping:
            if (m_phase != Phase::Opening) sendEngine({EnginePacket::text(EnginePacketType::Pong, packet.data)});
            return;
        case EnginePacketType::Message:
            if (m_phase != Phase::Opening) onSocketMessage(packet);
            return;
        case EnginePacketType::Pong:
        case EnginePacketType::Upgrade:
        case EnginePacketType::Noop:
            return;
    }
}

void SocketIoClient::onEngineOpen(const QByteArray& data) {
    const auto handshake = parseOpenHandshake(data);
    if (!handshake) {
        attemptFailed(QStringLiteral("malformed open packet"));
        return;
    }
    m_engineSid = handshake->sid;
    m_pingInterval = handshake->pingInterval;
    m_pingTimeout = handshake->pingTimeout;
    m_upgrades = handshake->upgrades;
    m_phase = Phase::Handshaking;
    // The sid has to be set before the connect packet is sent: the polling transport holds its
    // outbox while it has none, and polls again after the open packet only once it knows it.
    if (auto* polling = qobject_cast<PollingTransport*>(m_transport)) {
        polling->setSid(m_engineSid);
        polling->setMaxPayload(handshake->maxPayload);
    }
    resetPingTimer();
    qCDebug(lcSocketIo) << "engine open over" << m_transport->name();
    Q_EMIT transportChanged(m_transport->name());
    sendSocketPacket(SocketPacket::make(SocketPacketType::Connect));
    if (m_options.upgrade && qobject_cast<PollingTransport*>(m_transport) &&
        m_upgrades.contains(QLatin1String("websocket")) && m_options.transports.contains(Transport::WebSocket)) {
        startUpgrade();
    }
}

// During the switch neither transport may take packets: polling is being paused, and the websocket
// must send its upgrade packet first. They wait in m_writeBuffer in order.
void SocketIoClient::sendEngine(const QList<EnginePacket>& packets) {
    if (m_upgrading) {
        m_writeBuffer.append(packets);
    } else if (m_transport) {
        m_transport->send(packets);
    }
}

// Opens a websocket beside the running polling transport and switches only when it proves to work:
// ping "probe", pong "probe", pause polling, upgrade packet, then the held packets. Until the
// pause, a failing probe is just dropped and polling goes on.
void SocketIoClient::startUpgrade() {
    auto* probe = new WebSocketTransport(transportUrl(Transport::WebSocket), this);
    m_probe = probe;
    connect(probe, &EngineTransport::opened, this,
            [probe] { probe->send({EnginePacket::text(EnginePacketType::Ping, QByteArrayLiteral("probe"))}); });
    connect(probe, &EngineTransport::packetReceived, this, [this, probe](const EnginePacket& packet) {
        if (probe != m_probe || m_upgrading) return;
        if (packet.type != EnginePacketType::Pong || packet.data != "probe") {
            dropTransport(m_probe);
            return;
        }
        auto* polling = qobject_cast<PollingTransport*>(m_transport);
        if (!polling) {
            dropTransport(m_probe);
            return;
        }
        // Set before pause(), which may call back at once when no request is in flight. Set
        // afterwards, it would undo the callback's reset and hold back every later packet.
        m_upgrading = true;
        polling->pause([this, probe] {
            if (probe != m_probe) return;
            probe->disconnect(this);
            m_probe = nullptr;
            // The upgrade packet tells the server to move the session to this socket, so it goes
            // ahead of the held packets.
            probe->send({EnginePacket::text(EnginePacketType::Upgrade)});
            EngineTransport* old = m_transport;
            // Drops through a local copy, so m_transport keeps its value until adoptTransport()
            // replaces it. No farewell is given: an engine close would end the session that
            // continues on the websocket.
            dropTransport(old);
            adoptTransport(probe);
            m_upgrading = false;
            if (!m_writeBuffer.isEmpty()) {
                probe->send(m_writeBuffer);
                m_writeBuffer.clear();
            }
            qCDebug(lcSocketIo) << "upgraded to websocket";
            Q_EMIT transportChanged(probe->name());
        });
    });
    connect(probe, &EngineTransport::failed, this, [this, probe](const QString& reason) {
        if (probe != m_probe) return;
        qCDebug(lcSocketIo) << "upgrade failed:" << reason;
        dropTransport(m_probe);
        // Polling was already paused for the switch: the session cannot go on.
        if (m_upgrading) onTransportFailed(reason);
    });
    probe->open();
}

// --- Socket.IO ---

void SocketIoClient::onSocketMessage(const EnginePacket& packet) {
    // A binary packet spans several messages: a text header, then its attachments. The assembler
    // answers NeedMore until the packet is whole, and only a complete one goes on.
    const auto result = packet.binary ? m_assembler->addBinary(packet.data) : m_assembler->addText(packet.data);
    switch (result.status) {
        case SocketPacketAssembler::Status::Complete:
            onSocketPacket(*result.packet);
            return;
        case SocketPacketAssembler::Status::Rejected:
            qCDebug(lcSocketIo) << "dropped a packet:" << result.error;
            Q_EMIT errorOccurred(SocketIoError::MalformedPacket, result.error);
            return;
        case SocketPacketAssembler::Status::NeedMore:
            return;
    }
}

void SocketIoClient::sendSocketPacket(const SocketPacket& packet) {
    sendEngine({EnginePacket::text(EnginePacketType::Message, encodeSocketPacket(packet))});
}

void SocketIoClient::onSocketPacket(const SocketPacket& packet) {
    if (packet.nsp != QLatin1String("/")) return;  // only the default namespace is joined
    switch (packet.type) {
        case SocketPacketType::Connect: {
            if (m_phase != Phase::Handshaking) return;
            m_phase = Phase::Open;
            m_socketId = packet.data.toObject().value(QStringLiteral("sid")).toString();
            m_connectTimer->stop();
            const int attempts = m_attempt;
            m_attempt = 0;
            setState(State::Connected);
            // Queued emits leave before connected() is emitted, so they stay ahead of anything a
            // handler sends.
            flushPending();
            // A handler of connected() may delete the client, hence the guard; one that closes it
            // suppresses reconnected().
            QPointer<SocketIoClient> self(this);
            Q_EMIT connected();
            if (self && attempts > 0 && m_state == State::Connected) Q_EMIT reconnected(attempts);
            return;
        }
        case SocketPacketType::ConnectError: {
            if (m_phase != Phase::Handshaking) return;
            const QString message = packet.data.isString()
                                        ? packet.data.toString()
                                        : packet.data.toObject().value(QStringLiteral("message")).toString();
            // A refusal is final: nothing schedules a retry. The server is sent the engine close
            // only, because the phase is still Handshaking.
            teardown(true);
            m_reconnectTimer->stop();
            m_attempt = 0;
            setState(State::Disconnected);
            Q_EMIT errorOccurred(SocketIoError::ConnectRefused, message);
            return;
        }
        case SocketPacketType::Disconnect: {
            if (m_phase != Phase::Open) return;
            // The server ended the session on purpose: no reconnection.
            m_phase = Phase::Handshaking;  // so that only the engine's close goes out
            teardown(true);
            m_attempt = 0;
            setState(State::Disconnected);
            Q_EMIT disconnected(DisconnectReason::ServerDisconnect);
            return;
        }
        case SocketPacketType::Event:
        case SocketPacketType::BinaryEvent: {
            if (m_phase != Phase::Open) return;
            // The first item is the event name, the rest are its arguments: ["msg",1] gives "msg"
            // and [1]. Without an id the signal carries -1, which sendAck() ignores.
            QJsonArray args = packet.data.toArray();
            const QString event = args.takeAt(0).toString();
            Q_EMIT eventReceived(event, args, packet.id.value_or(-1));
            return;
        }
        case SocketPacketType::Ack:
        case SocketPacketType::BinaryAck: {
            // Nothing awaiting an answer has left before the connect: an earlier ack answers nothing.
            if (m_phase != Phase::Open) return;
            // take() removes the callback before it runs, so a repeated or unknown id finds none
            // and is ignored.
            const AckCallback callback = m_acks.take(*packet.id);
            if (callback) callback(packet.data.toArray());
            return;
        }
    }
}

void SocketIoClient::flushPending() {
    const QList<PendingEmit> pending = std::exchange(m_pendingEmits, {});
    for (const PendingEmit& e : pending) {
        sendEngine({EnginePacket::text(EnginePacketType::Message, e.text)});
    }
}

void SocketIoClient::emitEvent(const QString& event, const QJsonArray& args) {
    QJsonArray data = args;
    // The name goes in front of the arguments: "msg" with [1,2] is sent as ["msg",1,2].
    data.prepend(event);
    SocketPacket packet = SocketPacket::make(SocketPacketType::Event, data);
    if (m_state == State::Connected) {
        sendSocketPacket(packet);
    } else {
        if (m_pendingEmits.size() >= kMaxPendingEmits) m_pendingEmits.removeFirst();
        m_pendingEmits.append({encodeSocketPacket(packet), std::nullopt});
    }
}

void SocketIoClient::emitWithAck(const QString& event, const QJsonArray& args, AckCallback onAck) {
    QJsonArray data = args;
    data.prepend(event);
    SocketPacket packet = SocketPacket::make(SocketPacketType::Event, data);
    packet.id = m_nextAckId;
    m_nextAckId = m_nextAckId >= kMaxAckId ? 0 : m_nextAckId + 1;
    // Stored before sending, so the answer finds it. Without a callback the packet still carries
    // an id, and its answer is ignored on arrival.
    if (onAck) m_acks.insert(*packet.id, std::move(onAck));
    if (m_state == State::Connected) {
        sendSocketPacket(packet);
    } else {
        if (m_pendingEmits.size() >= kMaxPendingEmits) {
            const PendingEmit dropped = m_pendingEmits.takeFirst();
            if (dropped.ackId) m_acks.remove(*dropped.ackId);
        }
        m_pendingEmits.append({encodeSocketPacket(packet), packet.id});
    }
}

// Answers an event by the id that eventReceived gave. Unlike emits, acks are not queued: outside
// the Connected state nothing is sent.
void SocketIoClient::sendAck(qint64 ackId, const QJsonArray& args) {
    if (m_state != State::Connected || ackId < 0) return;
    const SocketPacket packet = SocketPacket::make(SocketPacketType::Ack, args, ackId);
    sendSocketPacket(packet);
}

}  // namespace kemora::socketio
