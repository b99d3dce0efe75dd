// The websocket plugin (kemora_websocket, QtWebSockets): the live channel's websocket transport.
// Kept out of the program so that QtWebSockets is mapped with the first live connection (after the
// sign-in), not with the first window. Without the plugin the live channel runs on long-polling.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>

class QObject;

namespace kemora::plugins {

inline constexpr char kWebSocketPlugin[] = "websocket";

// What a websocket tells its owner, on the owner's thread. Any of them may be left empty.
struct WebSocketEvents {
    std::function<void()> connected;
    std::function<void(const QString&)> text;
    std::function<void(const QByteArray&)> binary;
    std::function<void(int socketError)> error;  // a QAbstractSocket::SocketError
    std::function<void()> disconnected;
};

// One client websocket. It is a QObject (`object()`): deleting that object aborts the socket.
class WebSocketConnection {
public:
    virtual ~WebSocketConnection() = default;
    virtual QObject* object() = 0;
    virtual void open(const QUrl& url) = 0;
    virtual bool isConnected() const = 0;
    virtual void sendText(const QString& text) = 0;
    virtual void sendBinary(const QByteArray& bytes) = 0;
    // From now on nothing more is told to the owner.
    virtual void dropEvents() = 0;
    virtual void abort() = 0;
    // Closes once the peer has read all that was sent (a ping after it; the close on its pong), or
    // aborts after `timeoutMs`; then the connection deletes itself. Nothing more is told meanwhile.
    virtual void closeWhenRead(int timeoutMs) = 0;
};

class WebSocketPlugin {
public:
    virtual ~WebSocketPlugin() = default;
    // A websocket whose object is a child of `parent`, refusing messages and frames over `maxIncomingBytes`.
    virtual WebSocketConnection* create(QObject* parent, qint64 maxIncomingBytes, WebSocketEvents events) const = 0;
};

}  // namespace kemora::plugins

#define KEMORA_WEBSOCKET_PLUGIN_IID "com.kemora.WebSocketPlugin/1"
Q_DECLARE_INTERFACE(kemora::plugins::WebSocketPlugin, KEMORA_WEBSOCKET_PLUGIN_IID)
