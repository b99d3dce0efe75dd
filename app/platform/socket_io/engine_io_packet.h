// Engine.IO protocol 4: the packets below Socket.IO, as pure functions (no I/O, no Qt objects),
// so that the client and the fuzz target share exactly the same parser.
//
// Text form of a packet: one type digit, then the data. Long-polling bodies carry several packets
// separated by the record separator 0x1e; binary data travels there as "b" + base64, and as a raw
// binary frame over the websocket.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kemora::socketio {

enum class EnginePacketType : quint8 { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4, Upgrade = 5, Noop = 6 };

struct EnginePacket {
    EnginePacketType type = EnginePacketType::Noop;
    QByteArray data;
    bool binary = false;  // only for Message: data is raw bytes, not UTF-8 text

    static EnginePacket text(EnginePacketType type, const QByteArray& data = {}) { return {type, data, false}; }
    static EnginePacket binaryMessage(const QByteArray& bytes) { return {EnginePacketType::Message, bytes, true}; }
    bool operator==(const EnginePacket&) const = default;
};

// Incoming packets larger than this are refused whatever the server announces.
inline constexpr qint64 kMaxIncomingPacketBytes = 32 * 1024 * 1024;
inline constexpr char kRecordSeparator = '\x1e';

// One packet in text form (a websocket text frame, or one item of a polling body). A leading "b"
// is a base64 binary message, as long-polling sends it. Empty, unknown type or bad base64 → nullopt.
std::optional<EnginePacket> decodeEnginePacket(const QByteArray& text);

// Text form of one packet. A binary message becomes "b" + base64 (the polling form); over the
// websocket the caller sends binary messages as binary frames instead.
QByteArray encodeEnginePacket(const EnginePacket& packet);

// A long-polling body: each item decoded, the malformed ones left out (counted in `rejected`).
QList<EnginePacket> decodePayload(const QByteArray& body, int* rejected = nullptr);
QByteArray encodePayload(const QList<EnginePacket>& packets);

// The data of the open packet.
struct OpenHandshake {
    QString sid;
    QStringList upgrades;
    int pingInterval = 25000;  // ms
    int pingTimeout = 20000;   // ms
    qint64 maxPayload = 1000000;
};

// Refuses a missing or empty sid and ping values that are not positive integers within an hour.
std::optional<OpenHandshake> parseOpenHandshake(const QByteArray& data);

}  // namespace kemora::socketio
