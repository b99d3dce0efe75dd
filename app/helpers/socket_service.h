// The session's live channel: opened with the token after sign-in, closed at sign-out and at a
// business switch. One channel at a time; opening it again closes the previous one and starts the
// back-off afresh.
//
// Reconnection is this service's alone (the client's own is off, so that two timers never race):
// after a lost connection or a failed attempt it waits 2^n seconds (n = attempts so far, at most
// 60 s, through timing::scaled) and connects again, at most 10 times in a row; a successful
// connection resets the count.
//
// Server events: "newNotification" {title, body} → a desktop notification; "onDocumentUpdated"
// {collection, type, doc} → for "orders", the toast "Order Updated" and the order handler. Every
// event is also given out as `serverEvent`, for the screens that follow other users' changes (the
// task board hears the moves the server relays).
#pragma once

#include "app/data/models/order_model.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QTimer;

namespace kemora {

namespace socketio {
class SocketIoClient;
}

class SocketService : public QObject {
    Q_OBJECT
public:
    static SocketService& instance();

    // Opens the channel to the installation's live-channel server with "Bearer <token>"; closes
    // an open one first. Nothing when no server is configured or the token is empty.
    static void initializeSocket(const QString& token);
    // Closes and forgets the channel (nothing when none is open); the back-off stops.
    static void closeSocket();
    static socketio::SocketIoClient* client();
    // The boards' client events: sent with an acknowledgement request, no one waits for the answer.
    // Kept while the channel is down; dropped when none is open.
    static void emitWithAck(const QString& event, const QJsonObject& payload);
    // The same, awaited: the acknowledgement's arguments, or nothing when no channel is open or no
    // answer came within `timeoutMs` (through timing::scaled). A channel that is down keeps the event
    // as emitWithAck does. An answer that comes after the wait runs `onLateAnswer` (when given), so
    // a caller that went on without it can catch up.
    static QCoro::Task<std::optional<QJsonArray>> emitWithAckAwaited(QString event, QJsonObject payload,
                                                                     int timeoutMs = 2000,
                                                                     std::function<void()> onLateAnswer = {});

    // Where live order changes go (CollectionChangeEventHandler::onOrderEvent in the program).
    using OrderHandler = std::function<void(const QString& type, const OrderModel& order)>;
    static void setOrderEventHandler(OrderHandler handler);

    void notificationHandler(const QJsonValue& data);
    void onDocumentUpdatedHandler(const QJsonValue& data);

    static constexpr int maxReconnectAttempts = 10;
    // Nominal wait before reconnection n (0-based): 1, 2, 4 … 32, then 60 s.
    static int reconnectDelayMs(int attempt);
    int reconnectAttempts() const { return m_reconnectAttempts; }
    bool isReconnecting() const { return m_isReconnecting; }

Q_SIGNALS:
    void reconnectScheduled(int attempt, int delayMs);  // attempt counts from 1
    void reconnectGaveUp();
    // Every event the server sent, with its first argument (null when it had none).
    void serverEvent(const QString& event, const QJsonValue& data);

private:
    SocketService();
    void open(const QString& token);
    void close();
    void scheduleReconnect();
    void onEvent(const QString& event, const QJsonArray& args);

    QPointer<socketio::SocketIoClient> m_socket;
    QTimer* m_timer;
    int m_reconnectAttempts = 0;
    bool m_isReconnecting = false;
    OrderHandler m_orderHandler;
};

}  // namespace kemora
