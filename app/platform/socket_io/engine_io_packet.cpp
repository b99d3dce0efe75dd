/*
 * Turns Engine.IO packets into text and back: decodePayload() splits a polling body and hands each
 * item to decodeEnginePacket(), and the encoding pair does the reverse. parseOpenHandshake() reads
 * the JSON of the open packet. Malformed input yields nullopt or a raised count, so the caller
 * decides what a bad packet means.
 */
#include "app/platform/socket_io/engine_io_packet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kemora::socketio {

std::optional<EnginePacket> decodeEnginePacket(const QByteArray& text) {
    if (text.isEmpty() || text.size() > kMaxIncomingPacketBytes) return std::nullopt;
    const char first = text.at(0);
    if (first == 'b') {
        auto decoded = QByteArray::fromBase64Encoding(text.mid(1), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) return std::nullopt;
        return EnginePacket::binaryMessage(*decoded);
    }
    // The digit maps to the enum by its value: "4hi" becomes a Message with the data "hi".
    if (first < '0' || first > '6') return std::nullopt;
    return EnginePacket::text(static_cast<EnginePacketType>(first - '0'), text.mid(1));
}

QByteArray encodeEnginePacket(const EnginePacket& packet) {
    if (packet.binary) return 'b' + packet.data.toBase64();
    QByteArray out;
    out.reserve(packet.data.size() + 1);
    out.append(char('0' + static_cast<int>(packet.type)));
    out.append(packet.data);
    return out;
}

QList<EnginePacket> decodePayload(const QByteArray& body, int* rejected) {
    QList<EnginePacket> packets;
    int bad = 0;
    qsizetype start = 0;
    // The <= also reads the empty item after a trailing separator: a body of "2" and 0x1e gives
    // one ping and one rejected item, and an empty body gives one rejected item.
    while (start <= body.size()) {
        qsizetype end = body.indexOf(kRecordSeparator, start);
        if (end < 0) end = body.size();
        if (auto packet = decodeEnginePacket(body.mid(start, end - start))) {
            packets.append(std::move(*packet));
        } else {
            ++bad;
        }
        start = end + 1;
    }
    if (rejected) *rejected = bad;
    return packets;
}

QByteArray encodePayload(const QList<EnginePacket>& packets) {
    QByteArray out;
    for (qsizetype i = 0; i < packets.size(); ++i) {
        if (i > 0) out.append(kRecordSeparator);
        out.append(encodeEnginePacket(packets.at(i)));
    }
    return out;
}

namespace {
constexpr qint64 kHourMs = 3600 * 1000;

std::optional<qint64> positiveInteger(const QJsonValue& value, qint64 max) {
    if (!value.isDouble()) return std::nullopt;
    const double d = value.toDouble();
    // The range test comes first, because converting an out-of-range double to qint64 is
    // undefined; written with a negation it refuses NaN too. 1.5 fails the second test, as it
    // truncates to 1.
    if (!(d >= 1 && d <= double(max)) || d != double(qint64(d))) return std::nullopt;
    return qint64(d);
}
}  // namespace

std::optional<OpenHandshake> parseOpenHandshake(const QByteArray& data) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    OpenHandshake h;
    h.sid = o.value(QStringLiteral("sid")).toString();
    if (h.sid.isEmpty()) return std::nullopt;
    const auto interval = positiveInteger(o.value(QStringLiteral("pingInterval")), kHourMs);
    const auto timeout = positiveInteger(o.value(QStringLiteral("pingTimeout")), kHourMs);
    if (!interval || !timeout) return std::nullopt;
    // The one-hour limit, 3600000 ms, fits an int.
    h.pingInterval = int(*interval);
    h.pingTimeout = int(*timeout);
    // An absent maxPayload keeps the default, but one that is present and bad refuses the whole
    // handshake.
    if (o.contains(QStringLiteral("maxPayload"))) {
        const auto max = positiveInteger(o.value(QStringLiteral("maxPayload")), kMaxIncomingPacketBytes * 1024);
        if (!max) return std::nullopt;
        h.maxPayload = *max;
    }
    for (const QJsonValue& u : o.value(QStringLiteral("upgrades")).toArray()) {
        if (u.isString()) h.upgrades.append(u.toString());
    }
    return h;
}

}  // namespace kemora::socketio
