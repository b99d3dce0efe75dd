// The body shared by the socket client fuzzer and its corpus replay test: the live channel's own client
// (SocketIoClient) run over a transport of the body's, which hands it the server's bytes as a
// long-polling body (binary messages as "b" + base64) one packet at a time. So the client's state
// machine sees them as it would from the network: the open handshake, the namespace connect, pings,
// events with and without acknowledgement, acks of the client's own emits, binary packets and their
// attachments, refusals and the server's disconnect. Every event it reports goes to the live channel's
// handlers through the checks of fuzz_live_channel_body.h.
//
// Beyond not crashing:
// - an event is reported only while connected, and only after the server's connect;
// - a ping is answered by one pong of the same data;
// - the client's emit made before the connect leaves first after it, and what the encoder wrote
//   decodes to the same event name, arguments and ack id;
// - every reported event, emitted back and acknowledged, leaves as packets that decode to the same
//   name, arguments and ack id;
// - an ack callback runs at most once, and never before its emit was sent;
// - a connect error or the server's disconnect leaves the client disconnected.
#pragma once

#include "app/platform/socket_io/engine_io_packet.h"
#include "app/platform/socket_io/engine_io_transport.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/socket_io/socket_io_packet.h"
#include "tests/fuzz/fuzz_live_channel_body.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonDocument>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void clientFail(const char* what, const QByteArray& detail = {}) {
    std::fprintf(stderr, "socket client: %s %s\n", what, detail.left(300).constData());
    std::abort();
}

// Keeps what the client sends; the server's side is the body's.
class ScriptedTransport final : public socketio::EngineTransport {
public:
    using EngineTransport::EngineTransport;
    QString name() const override { return QStringLiteral("scripted"); }
    void open() override {}
    void send(const QList<socketio::EnginePacket>& packets) override {
        if (!closed) sent.append(packets);
    }
    void close(const QList<socketio::EnginePacket>& farewell = {}) override {
        if (!closed) sent.append(farewell);
        closed = true;
    }
    void deliver(const socketio::EnginePacket& packet) { Q_EMIT packetReceived(packet); }

    QList<socketio::EnginePacket> sent;
    bool closed = false;
};

struct SocketClientOutcome {
    bool connected = false;
    int events = 0;
    int acks = 0;
    bool endedDisconnected = false;
};

// The Socket.IO packets among what the client sent from `from` on (its text messages).
inline QList<socketio::SocketPacket> sentSocketPackets(const ScriptedTransport& transport, qsizetype from) {
    QList<socketio::SocketPacket> packets;
    for (qsizetype i = from; i < transport.sent.size(); ++i) {
        const socketio::EnginePacket& p = transport.sent.at(i);
        if (p.type != socketio::EnginePacketType::Message || p.binary) continue;
        const auto packet = socketio::decodeSocketPacket(p.data);
        if (!packet) clientFail("the client sent a packet it cannot read back:", p.data);
        packets.append(*packet);
    }
    return packets;
}

inline QJsonArray eventData(const QString& event, const QJsonArray& args) {
    QJsonArray data = args;
    data.prepend(event);
    return data;
}

inline QByteArray jsonText(const QJsonValue& value) {
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
}

inline SocketClientOutcome runSocketClient(const QByteArray& input, LiveChannelScope& scope) {
    using namespace kemora::socketio;
    SocketClientOutcome out;
    ScriptedTransport* transport = nullptr;
    SocketIoOptions options;
    options.url = QUrl(QStringLiteral("http://127.0.0.1:9"));
    options.transports = {Transport::Polling};
    options.reconnection = false;
    options.makeTransport = [&transport](Transport, const QUrl&, QObject* parent) {
        transport = new ScriptedTransport(parent);
        return transport;
    };
    auto* client = new SocketIoClient(options);

    const QJsonArray earlyArgs{QJsonObject{{QStringLiteral("stage"), QStringLiteral("s1")}}, 3};
    // The first emit takes ack id 0; it leaves once connected, so no answer to it can come before.
    client->emitWithAck(QStringLiteral("onStageItemIndexUpdated"), earlyArgs, [&](const QJsonArray&) {
        if (out.acks > 0) clientFail("an ack callback ran twice");
        if (!out.connected) clientFail("an ack before the emit it answers was sent");
        ++out.acks;
    });

    bool inEvent = false;
    QObject::connect(client, &SocketIoClient::connected, client, [&] {
        if (out.connected) clientFail("connected twice");
        out.connected = true;
    });
    QObject::connect(client, &SocketIoClient::eventReceived, client,
                     [&](const QString& event, const QJsonArray& args, qint64 ackId) {
                         if (!client->isConnected() || !out.connected) clientFail("an event while not connected");
                         ++out.events;
                         inEvent = true;
                         deliverLiveEvent(scope.recorder, eventData(event, args));
                         // Emitted back and acknowledged: what leaves reads back the same.
                         const qsizetype from = transport->sent.size();
                         client->emitEvent(event, args);
                         if (ackId >= 0) client->sendAck(ackId, args);
                         const QList<SocketPacket> back = sentSocketPackets(*transport, from);
                         if (back.size() != (ackId >= 0 ? 2 : 1))
                             clientFail("packets sent back:", QByteArray::number(back.size()));
                         if (back.at(0).type != SocketPacketType::Event || back.at(0).id ||
                             back.at(0).data != QJsonValue(eventData(event, args)))
                             clientFail("an event emitted back reads as another:", jsonText(back.at(0).data));
                         if (ackId >= 0 && (back.at(1).type != SocketPacketType::Ack || back.at(1).id != ackId ||
                                            back.at(1).data != QJsonValue(args)))
                             clientFail("an ack reads as another:", jsonText(back.at(1).data));
                         inEvent = false;
                     });

    client->connectToServer();
    if (!transport) clientFail("no transport opened");
    ScriptedTransport* const first = transport;

    for (const EnginePacket& packet : decodePayload(input)) {
        if (transport != first || first->closed) break;  // the attempt is over
        const bool wasConnected = out.connected;
        const qsizetype from = transport->sent.size();
        transport->deliver(packet);
        if (transport->closed) continue;
        // Once the engine is open (the client has sent its connect), a ping gets its pong.
        if (packet.type == EnginePacketType::Ping && from > 0) {
            const QList<EnginePacket> answer = transport->sent.mid(from);
            if (answer.isEmpty() || answer.first() != EnginePacket::text(EnginePacketType::Pong, packet.data))
                clientFail("a ping not answered by its pong:", packet.data);
        }
        if (!wasConnected && out.connected) {
            // The emit made while connecting leaves right after the connect.
            const QList<SocketPacket> flushed = sentSocketPackets(*transport, from);
            if (flushed.isEmpty() || flushed.first().type != SocketPacketType::Event || flushed.first().id != 0 ||
                flushed.first().data != QJsonValue(eventData(QStringLiteral("onStageItemIndexUpdated"), earlyArgs)))
                clientFail("the early emit left as another packet");
        }
    }
    if (inEvent) clientFail("an event handler did not return");
    out.endedDisconnected = client->state() == SocketIoClient::State::Disconnected;
    if (transport && transport->closed && client->state() == SocketIoClient::State::Connected)
        clientFail("connected over a closed transport");

    delete client;
    // The transports the client let go wait for their deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return out;
}

// The replay test passes a scope of its own, restored after the test.
inline void feedSocketClient(const QByteArray& data, LiveChannelScope& scope) {
    (void)runSocketClient(data, scope);
}

// The fuzzer's entry: one scope for the process.
inline void feedSocketClient(const QByteArray& data) {
    ensureLiveChannelApplication();
    static LiveChannelScope* scope = new LiveChannelScope;
    feedSocketClient(data, *scope);
}

}  // namespace kemora::fuzz
