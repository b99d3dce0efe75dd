#include "app/platform/socket_io/engine_io_transport.h"

#include "app/platform/plugins/optional_plugins.h"
#include "app/platform/plugins/websocket_plugin.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <utility>

namespace kemora::socketio {

// --- websocket ---

WebSocketTransport::WebSocketTransport(const QUrl& url, QObject* parent) : EngineTransport(parent), m_url(url) {}

WebSocketTransport::~WebSocketTransport() {
    if (m_socket) {
        m_socket->dropEvents();
        m_socket->abort();
    }
}

void WebSocketTransport::open() {
    const auto* plugin = plugins::load<plugins::WebSocketPlugin>(plugins::kWebSocketPlugin);
    if (!plugin) {
        // Told after open() returns, as a socket's own failure would be.
        QTimer::singleShot(0, this, [this] { lost(QStringLiteral("websocket not available")); });
        return;
    }
    plugins::WebSocketEvents events;
    events.connected = [this] {
        if (!m_closed) Q_EMIT opened();
    };
    events.text = [this](const QString& text) { onText(text); };
    events.binary = [this](const QByteArray& bytes) {
        if (!m_closed) Q_EMIT packetReceived(EnginePacket::binaryMessage(bytes));
    };
    // The socket's own error text can quote the URL, and with it the token: report the code only.
    events.error = [this](int code) { lost(QStringLiteral("websocket error %1").arg(code)); };
    events.disconnected = [this] { lost(QStringLiteral("websocket closed")); };
    m_socket = plugin->create(this, kMaxIncomingPacketBytes, std::move(events));
    m_socket->open(m_url);
}

void WebSocketTransport::onText(const QString& text) {
    if (m_closed) return;
    if (auto packet = decodeEnginePacket(text.toUtf8())) {
        Q_EMIT packetReceived(*packet);
    } else {
        Q_EMIT malformedReceived(1);
    }
}

void WebSocketTransport::send(const QList<EnginePacket>& packets) {
    if (m_closed || !m_socket) return;
    for (const EnginePacket& p : packets) {
        if (p.binary) {
            m_socket->sendBinary(p.data);
        } else {
            m_socket->sendText(QString::fromUtf8(encodeEnginePacket(p)));
        }
    }
}

void WebSocketTransport::close(const QList<EnginePacket>& farewell) {
    if (m_closed) return;
    const bool connected = m_socket && m_socket->isConnected();
    if (connected && !farewell.isEmpty()) send(farewell);
    m_closed = true;
    if (!m_socket) return;
    m_socket->dropEvents();
    plugins::WebSocketConnection* socket = std::exchange(m_socket, nullptr);
    if (!connected || farewell.isEmpty()) {
        // Nothing to say (or still opening, and a late handshake must not bring it to life).
        socket->abort();
        socket->object()->deleteLater();
        return;
    }
    // Closing at once can reset the connection while the server's last packets are unread, and a reset
    // throws away the goodbye on the server's side too. A websocket ping sent after the goodbye is
    // answered only once the server has read it; then close. The socket outlives this transport.
    socket->object()->setParent(parent());
    socket->closeWhenRead(5000);
}

void WebSocketTransport::lost(const QString& reason) {
    if (m_closed) return;
    m_closed = true;
    if (m_socket) {
        m_socket->dropEvents();
        m_socket->abort();
    }
    Q_EMIT failed(reason);
}

// --- long-polling ---

PollingTransport::PollingTransport(const QUrl& url, QNetworkAccessManager* network, QObject* parent)
    : EngineTransport(parent), m_url(url), m_network(network) {}

PollingTransport::~PollingTransport() {
    for (QNetworkReply* reply : {m_poll.data(), m_post.data()}) {
        if (!reply) continue;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

QUrl PollingTransport::requestUrl() const {
    if (m_sid.isEmpty()) return m_url;
    // Appended as text: a round trip through QUrlQuery could change how the caller's query is encoded.
    QUrl url = m_url;
    url.setQuery(
        url.query(QUrl::FullyEncoded) + QStringLiteral("&sid=") + QString::fromLatin1(QUrl::toPercentEncoding(m_sid)),
        QUrl::StrictMode);
    return url;
}

void PollingTransport::open() {
    poll();
}

void PollingTransport::setSid(const QString& sid) {
    m_sid = sid;
}

void PollingTransport::poll() {
    if (m_closed || m_paused || m_poll) return;
    QNetworkRequest request(requestUrl());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A long poll waits for the server's next packet (up to the ping interval): no transfer timeout.
    request.setTransferTimeout(0);
    m_poll = m_network->get(request);
    connect(m_poll, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > kMaxIncomingPacketBytes && m_poll) m_poll->abort();
    });
    connect(m_poll, &QNetworkReply::finished, this, &PollingTransport::onPollFinished);
}

void PollingTransport::onPollFinished() {
    QNetworkReply* reply = m_poll;
    m_poll = nullptr;
    if (!reply) return;
    reply->deleteLater();
    if (m_closed) return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        lost(QStringLiteral("polling request failed (network error %1, HTTP %2)").arg(int(reply->error())).arg(status));
        return;
    }
    int rejected = 0;
    const QList<EnginePacket> packets = decodePayload(reply->readAll(), &rejected);
    QPointer<PollingTransport> self(this);
    if (rejected > 0) {
        Q_EMIT malformedReceived(rejected);
        if (!self || m_closed) return;
    }
    for (const EnginePacket& packet : packets) {
        Q_EMIT packetReceived(packet);
        if (!self || m_closed) return;
    }
    if (m_paused) {
        checkPaused();
    } else if (!m_sid.isEmpty()) {
        poll();
    }
}

void PollingTransport::send(const QList<EnginePacket>& packets) {
    if (m_closed) return;
    m_outbox.append(packets);
    flush();
}

void PollingTransport::flush() {
    if (m_closed || m_post || m_outbox.isEmpty() || m_sid.isEmpty()) return;
    QNetworkRequest request(requestUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain;charset=UTF-8"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // As many packets as fit under the server's limit (always at least one).
    qsizetype count = 0;
    qint64 size = 0;
    while (count < m_outbox.size()) {
        size += encodeEnginePacket(m_outbox.at(count)).size() + (count > 0 ? 1 : 0);
        if (count > 0 && size > m_maxPayload) break;
        ++count;
    }
    m_post = m_network->post(request, encodePayload(m_outbox.mid(0, count)));
    m_outbox.remove(0, count);
    connect(m_post, &QNetworkReply::finished, this, &PollingTransport::onPostFinished);
}

void PollingTransport::onPostFinished() {
    QNetworkReply* reply = m_post;
    m_post = nullptr;
    if (!reply) return;
    reply->deleteLater();
    if (m_closed) return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        lost(QStringLiteral("polling send failed (network error %1, HTTP %2)").arg(int(reply->error())).arg(status));
        return;
    }
    if (!m_outbox.isEmpty()) {
        flush();
    } else if (m_paused) {
        checkPaused();
    }
}

void PollingTransport::pause(std::function<void()> done) {
    m_paused = true;
    m_pausedCallback = std::move(done);
    flush();
    checkPaused();
}

void PollingTransport::checkPaused() {
    if (m_closed || !m_paused || m_poll || m_post || !m_outbox.isEmpty() || !m_pausedCallback) return;
    auto done = std::move(m_pausedCallback);
    m_pausedCallback = nullptr;
    done();
}

void PollingTransport::close(const QList<EnginePacket>& farewell) {
    if (m_closed) return;
    m_closed = true;
    if (!farewell.isEmpty() && !m_sid.isEmpty()) {
        // Fire and forget: the reply belongs to the shared network manager and cleans up after itself.
        QNetworkRequest request(requestUrl());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain;charset=UTF-8"));
        QNetworkReply* reply = m_network->post(request, encodePayload(farewell));
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }
    for (QNetworkReply* reply : {m_poll.data(), m_post.data()}) {
        if (!reply) continue;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_poll = nullptr;
    m_post = nullptr;
}

void PollingTransport::lost(const QString& reason) {
    if (m_closed) return;
    close();
    Q_EMIT failed(reason);
}

}  // namespace kemora::socketio
