// The two Engine.IO transports under SocketIoClient: a websocket and HTTP long-polling. Internal to
// the client; they only move packets, the protocol state lives in the client.
//
// After close() a transport emits nothing more, so the client can drop it from any signal handler.
#pragma once

#include "app/platform/socket_io/engine_io_packet.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace kemora::plugins {
class WebSocketConnection;
}

namespace kemora::socketio {

class EngineTransport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString name() const = 0;
    virtual void open() = 0;
    virtual void send(const QList<EnginePacket>& packets) = 0;
    // Stops for good. `farewell` is sent first, best effort.
    virtual void close(const QList<EnginePacket>& farewell = {}) = 0;

Q_SIGNALS:
    void opened();  // the websocket is up (long-polling has no such step: its first answer is the open packet)
    void packetReceived(const kemora::socketio::EnginePacket& packet);
    void malformedReceived(int count);
    void failed(const QString& reason);  // the transport is lost; the reason never holds the URL
};

class WebSocketTransport final : public EngineTransport {
    Q_OBJECT
public:
    explicit WebSocketTransport(const QUrl& url, QObject* parent = nullptr);
    ~WebSocketTransport() override;

    QString name() const override { return QStringLiteral("websocket"); }
    void open() override;
    void send(const QList<EnginePacket>& packets) override;
    void close(const QList<EnginePacket>& farewell = {}) override;

private:
    void onText(const QString& text);
    void lost(const QString& reason);

    QUrl m_url;
    plugins::WebSocketConnection* m_socket = nullptr;  // a child of this transport until closed
    bool m_closed = false;
};

class PollingTransport final : public EngineTransport {
    Q_OBJECT
public:
    PollingTransport(const QUrl& url, QNetworkAccessManager* network, QObject* parent = nullptr);
    ~PollingTransport() override;

    QString name() const override { return QStringLiteral("polling"); }
    void open() override;
    void send(const QList<EnginePacket>& packets) override;
    void close(const QList<EnginePacket>& farewell = {}) override;

    // Known after the open packet; every later request carries it.
    void setSid(const QString& sid);
    // The server refuses bodies above its maxPayload: sends are cut into bodies below it.
    void setMaxPayload(qint64 bytes) { m_maxPayload = bytes; }
    // For the upgrade: stops polling and calls `done` once no request is in flight.
    void pause(std::function<void()> done);

private:
    QUrl requestUrl() const;
    void poll();
    void flush();
    void onPollFinished();
    void onPostFinished();
    void checkPaused();
    void lost(const QString& reason);

    QUrl m_url;
    QNetworkAccessManager* m_network;
    QString m_sid;
    qint64 m_maxPayload = 1000000;
    QPointer<QNetworkReply> m_poll;
    QPointer<QNetworkReply> m_post;
    QList<EnginePacket> m_outbox;
    std::function<void()> m_pausedCallback;
    bool m_paused = false;
    bool m_closed = false;
};

}  // namespace kemora::socketio
