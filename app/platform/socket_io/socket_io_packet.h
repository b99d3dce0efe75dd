// Socket.IO protocol 5 (the Socket.IO 4 servers): the packets carried inside Engine.IO messages,
// as pure functions shared by the client and the fuzz target.
//
//   <type>[<attachments>-][<namespace>,][<ack id>][<JSON data>]
//
// e.g. 2["event",{"a":1}]  or  21["event"] (ack id 1)  or  3/admin,1[true]  or 451-["up",{"_placeholder":true,"num":0}]
#pragma once

#include "app/platform/socket_io/engine_io_packet.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

namespace kemora::socketio {

enum class SocketPacketType : quint8 {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

struct SocketPacket {
    SocketPacketType type = SocketPacketType::Event;
    QString nsp = QStringLiteral("/");
    std::optional<qint64> id;                             // acknowledgement id
    int attachments = 0;                                  // binary types only: how many binary messages follow
    QJsonValue data = QJsonValue(QJsonValue::Undefined);  // Undefined when the packet has none

    bool operator==(const SocketPacket&) const = default;

    static SocketPacket make(SocketPacketType type, const QJsonValue& data = QJsonValue(QJsonValue::Undefined),
                             std::optional<qint64> id = std::nullopt) {
        SocketPacket p;
        p.type = type;
        p.data = data;
        p.id = id;
        return p;
    }
};

// Bounds that keep hostile input from asking for absurd work: ack ids stay exact in a JS number,
// and a packet announces few attachments.
inline constexpr qint64 kMaxAckId = (qint64(1) << 53) - 1;
inline constexpr int kMaxAttachments = 64;

// Parses the text of an Engine.IO message. Refuses (nullopt, with a reason in `error`) unknown type
// digits, bad attachment counts or ids, JSON that does not parse, and data of the wrong shape for the
// type (an event needs a non-empty array whose first item is the event name).
std::optional<SocketPacket> decodeSocketPacket(const QByteArray& text, QString* error = nullptr);

// Text form of a packet. Binary types are encoded with their attachment count; their buffers are
// sent by the caller as binary messages after it.
QByteArray encodeSocketPacket(const SocketPacket& packet);

// Puts back together a binary event or ack from its text packet and the binary messages after it.
// The placeholders {"_placeholder":true,"num":n} are replaced by the attachment as base64 text, so
// that every argument reaches the caller as JSON.
class SocketPacketAssembler {
public:
    enum class Status { Complete, NeedMore, Rejected };
    struct Result {
        Status status = Status::Rejected;
        std::optional<SocketPacket> packet;  // with Complete
        QString error;                       // with Rejected
    };

    // A text message. A packet still waiting for attachments is dropped: the stream moved on.
    Result addText(const QByteArray& text);
    // A binary message: one attachment of the packet in progress (Rejected when none is).
    Result addBinary(const QByteArray& bytes);
    bool waiting() const { return m_pending.has_value(); }
    void reset();

private:
    Result finish();

    std::optional<SocketPacket> m_pending;
    QList<QByteArray> m_buffers;
};

}  // namespace kemora::socketio
