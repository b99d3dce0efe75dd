// The websocket plugin: the live channel's websocket on QtWebSockets. Kept out of the program so
// that QtWebSockets is mapped with the first live connection, not with the first window.
#include "app/platform/plugins/websocket_plugin.h"

#include <QObject>
#include <QTimer>
#include <QWebSocket>
#include <utility>

namespace kemora::plugins {

namespace {

class QtWebSocketConnection final : public QObject, public WebSocketConnection {
public:
    QtWebSocketConnection(QObject* parent, qint64 maxIncomingBytes, WebSocketEvents events)
        : QObject(parent),
          m_events(std::move(events)),
          m_socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this)) {
        m_socket->setMaxAllowedIncomingMessageSize(quint64(maxIncomingBytes));
        m_socket->setMaxAllowedIncomingFrameSize(quint64(maxIncomingBytes));
        connect(m_socket, &QWebSocket::connected, this, [this] {
            if (m_events.connected) m_events.connected();
        });
        connect(m_socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
            if (m_events.text) m_events.text(text);
        });
        connect(m_socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& bytes) {
            if (m_events.binary) m_events.binary(bytes);
        });
        connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                [this](QAbstractSocket::SocketError code) {
                    if (m_events.error) m_events.error(int(code));
                });
        connect(m_socket, &QWebSocket::disconnected, this, [this] {
            if (m_events.disconnected) m_events.disconnected();
        });
    }

    QObject* object() override { return this; }
    void open(const QUrl& url) override { m_socket->open(url); }
    bool isConnected() const override { return m_socket->state() == QAbstractSocket::ConnectedState; }
    void sendText(const QString& text) override { m_socket->sendTextMessage(text); }
    void sendBinary(const QByteArray& bytes) override { m_socket->sendBinaryMessage(bytes); }
    void dropEvents() override { m_events = {}; }
    void abort() override { m_socket->abort(); }

    void closeWhenRead(int timeoutMs) override {
        dropEvents();
        connect(m_socket, &QWebSocket::pong, this, [this] { m_socket->close(); });
        connect(m_socket, &QWebSocket::disconnected, this, &QObject::deleteLater);
        QTimer::singleShot(timeoutMs, this, [this] {
            m_socket->abort();
            deleteLater();
        });
        m_socket->ping();
    }

private:
    WebSocketEvents m_events;
    QWebSocket* m_socket;
};

}  // namespace

class QtWebSocketPlugin : public QObject, public WebSocketPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KEMORA_WEBSOCKET_PLUGIN_IID)
    Q_INTERFACES(kemora::plugins::WebSocketPlugin)
public:
    WebSocketConnection* create(QObject* parent, qint64 maxIncomingBytes, WebSocketEvents events) const override {
        return new QtWebSocketConnection(parent, maxIncomingBytes, std::move(events));
    }
};

}  // namespace kemora::plugins

#include "websocket_plugin.moc"
