#include "app/platform/socket_io/socket_io_packet.h"

#include "app/platform/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kemora::socketio {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBinary(SocketPacketType t) {
    return t == SocketPacketType::BinaryEvent || t == SocketPacketType::BinaryAck;
}

std::optional<SocketPacket> refuse(QString* error, const QString& why) {
    if (error) *error = why;
    return std::nullopt;
}

// Parses any JSON value, scalars included (QJsonDocument only takes arrays and objects at the top).
std::optional<QJsonValue> parseJsonValue(const QByteArray& text) {
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson('[' + text + ']', &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
    const QJsonArray array = doc.array();
    if (array.size() != 1) return std::nullopt;
    return array.at(0);
}

bool isReservedEventName(const QString& name) {
    static const QStringList reserved = {QStringLiteral("connect"),     QStringLiteral("connect_error"),
                                         QStringLiteral("disconnect"),  QStringLiteral("disconnecting"),
                                         QStringLiteral("newListener"), QStringLiteral("removeListener")};
    return reserved.contains(name);
}

// Checks that the data has the shape the type needs.
bool dataFits(const SocketPacket& p, QString* error) {
    const QJsonValue& d = p.data;
    switch (p.type) {
        case SocketPacketType::Connect:
            if (d.isUndefined() || d.isObject()) return true;
            if (error) *error = QStringLiteral("connect data is not an object");
            return false;
        case SocketPacketType::Disconnect:
            if (d.isUndefined()) return true;
            if (error) *error = QStringLiteral("disconnect carries data");
            return false;
        case SocketPacketType::ConnectError:
            if (d.isString() || d.isObject()) return true;
            if (error) *error = QStringLiteral("connect error without a message");
            return false;
        case SocketPacketType::Event:
        case SocketPacketType::BinaryEvent: {
            const QJsonArray args = d.toArray();
            if (d.isArray() && !args.isEmpty() && args.first().isString() &&
                !isReservedEventName(args.first().toString()))
                return true;
            if (error) *error = QStringLiteral("event without a usable name");
            return false;
        }
        case SocketPacketType::Ack:
        case SocketPacketType::BinaryAck:
            if (d.isArray() && p.id) return true;
            if (error) *error = QStringLiteral("acknowledgement without id or argument list");
            return false;
    }
    return false;
}

}  // namespace

std::optional<SocketPacket> decodeSocketPacket(const QByteArray& text, QString* error) {
    if (text.isEmpty()) return refuse(error, QStringLiteral("empty packet"));
    if (text.size() > kMaxIncomingPacketBytes) return refuse(error, QStringLiteral("packet too large"));
    const char typeDigit = text.at(0);
    if (typeDigit < '0' || typeDigit > '6') return refuse(error, QStringLiteral("unknown packet type"));

    SocketPacket p;
    p.type = static_cast<SocketPacketType>(typeDigit - '0');
    qsizetype i = 1;
    const qsizetype n = text.size();

    if (isBinary(p.type)) {
        const qsizetype start = i;
        while (i < n && isDigit(text.at(i)) && i - start <= 3) ++i;
        if (i == start || i >= n || text.at(i) != '-') return refuse(error, QStringLiteral("bad attachment count"));
        const int count = text.mid(start, i - start).toInt();
        if (count > kMaxAttachments) return refuse(error, QStringLiteral("too many attachments"));
        p.attachments = count;
        ++i;  // the '-'
    }

    if (i < n && text.at(i) == '/') {
        const qsizetype comma = text.indexOf(',', i);
        const qsizetype end = comma < 0 ? n : comma;
        p.nsp = QString::fromUtf8(text.mid(i, end - i));
        i = comma < 0 ? n : comma + 1;
    }

    if (i < n && isDigit(text.at(i))) {
        const qsizetype start = i;
        while (i < n && isDigit(text.at(i))) {
            if (i - start >= 16) return refuse(error, QStringLiteral("ack id too long"));
            ++i;
        }
        const qint64 id = text.mid(start, i - start).toLongLong();
        if (id > kMaxAckId) return refuse(error, QStringLiteral("ack id too large"));
        p.id = id;
    }

    if (i < n) {
        auto value = parseJsonValue(text.mid(i));
        if (!value) return refuse(error, QStringLiteral("data is not JSON"));
        p.data = *value;
    }
    if (!dataFits(p, error)) return std::nullopt;
    return p;
}

QByteArray encodeSocketPacket(const SocketPacket& packet) {
    QByteArray out;
    out.append(char('0' + static_cast<int>(packet.type)));
    if (isBinary(packet.type)) {
        out.append(QByteArray::number(packet.attachments));
        out.append('-');
    }
    if (!packet.nsp.isEmpty() && packet.nsp != QLatin1String("/")) {
        out.append(packet.nsp.toUtf8());
        out.append(',');
    }
    if (packet.id) out.append(QByteArray::number(*packet.id));
    if (!packet.data.isUndefined()) out.append(jsonValueText(packet.data));
    return out;
}

// --- reassembly of binary packets ---

namespace {

bool isPlaceholder(const QJsonObject& o) {
    return o.size() == 2 && o.value(QStringLiteral("_placeholder")).toBool() &&
           o.value(QStringLiteral("num")).isDouble();
}

// Replaces placeholders by the attachments in base64; false when one points at no attachment.
bool fillPlaceholders(QJsonValue& value, const QList<QByteArray>& buffers) {
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            QJsonValue item = array.at(i);
            if (!fillPlaceholders(item, buffers)) return false;
            array.replace(i, item);
        }
        value = array;
    } else if (value.isObject()) {
        QJsonObject object = value.toObject();
        if (isPlaceholder(object)) {
            const double num = object.value(QStringLiteral("num")).toDouble();
            if (!(num >= 0 && num < double(buffers.size())) || num != double(qint64(num))) return false;
            value = QString::fromLatin1(buffers.at(qsizetype(num)).toBase64());
            return true;
        }
        for (auto it = object.begin(); it != object.end(); ++it) {
            QJsonValue item = it.value();
            if (!fillPlaceholders(item, buffers)) return false;
            it.value() = item;
        }
        value = object;
    }
    return true;
}

}  // namespace

SocketPacketAssembler::Result SocketPacketAssembler::addText(const QByteArray& text) {
    reset();
    Result result;
    auto packet = decodeSocketPacket(text, &result.error);
    if (!packet) return result;
    if (!isBinary(packet->type)) {
        result.status = Status::Complete;
        result.packet = std::move(packet);
        return result;
    }
    m_pending = std::move(packet);
    return finish();
}

SocketPacketAssembler::Result SocketPacketAssembler::addBinary(const QByteArray& bytes) {
    if (!m_pending) return {Status::Rejected, std::nullopt, QStringLiteral("binary message without a packet")};
    m_buffers.append(bytes);
    return finish();
}

SocketPacketAssembler::Result SocketPacketAssembler::finish() {
    if (m_buffers.size() < m_pending->attachments) return {Status::NeedMore, std::nullopt, {}};
    SocketPacket packet = std::move(*m_pending);
    const QList<QByteArray> buffers = std::move(m_buffers);
    reset();
    if (!fillPlaceholders(packet.data, buffers))
        return {Status::Rejected, std::nullopt, QStringLiteral("placeholder without attachment")};
    return {Status::Complete, std::move(packet), {}};
}

void SocketPacketAssembler::reset() {
    m_pending.reset();
    m_buffers.clear();
}

}  // namespace kemora::socketio
