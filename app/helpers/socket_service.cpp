/*
 * Static calls forward to one lazily created instance, which holds the current client and one
 * single-shot timer. open() replaces the client and wires its signals: a lost connection or failed
 * attempt goes to scheduleReconnect(), which starts the timer, and its timeout connects the same
 * client again. Incoming events pass through onEvent(), which runs the built-in handlers before
 * re-emitting them. Both retry paths share the attempt count and the waiting flag, so close()
 * clears them.
 */
#include "app/helpers/socket_service.h"

#include "app/helpers/notification_helper.h"
#include "app/platform/installation_settings.h"
#include "app/platform/signal_wait.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"

#include <QDebug>
#include <QJsonArray>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace kemora {

SocketService& SocketService::instance() {
    static SocketService* service = new SocketService;  // for the run; never destroyed after Qt
    return *service;
}

SocketService::SocketService() : m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (!m_socket) return;
        // The attempt is under way: its failure may plan the next one.
        m_isReconnecting = false;
        // Counted before connecting, so a failure of this attempt gets the next wait: after the 1
        // s wait the count is 1, which gives 2 s.
        ++m_reconnectAttempts;
        m_socket->connectToServer();
    });
}

void SocketService::initializeSocket(const QString& token) {
    instance().open(token);
}
void SocketService::closeSocket() {
    instance().close();
}
socketio::SocketIoClient* SocketService::client() {
    return instance().m_socket;
}
void SocketService::setOrderEventHandler(OrderHandler handler) {
    instance().m_orderHandler = std::move(handler);
}

void SocketService::emitWithAck(const QString& event, const QJsonObject& payload) {
    if (socketio::SocketIoClient* c = client()) c->emitWithAck(event, {payload});
}

QCoro::Task<std::optional<QJsonArray>> SocketService::emitWithAckAwaited(QString event, QJsonObject payload,
                                                                         int timeoutMs,
                                                                         std::function<void()> onLateAnswer) {
    socketio::SocketIoClient* c = client();
    if (!c) co_return std::nullopt;
    // One timer is both the wait and the wake-up: the answer restarts it at 0 so it fires at once.
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    // Shared with the callback because an acknowledgement can arrive after this coroutine has
    // finished and its frame is gone.
    auto answer = std::make_shared<std::optional<QJsonArray>>();
    QPointer<QTimer> waiting(timer);
    c->emitWithAck(event, {payload}, [waiting, answer, onLateAnswer = std::move(onLateAnswer)](const QJsonArray& args) {
        // The first answer stands; a repeated one must not pass for a late answer once the timer
        // has stopped.
        if (answer->has_value()) return;
        if (!waiting || !waiting->isActive()) {
            if (onLateAnswer) onLateAnswer();  // the wait is over: the caller went on without it
            return;
        }
        *answer = args;
        waiting->start(0);
    });
    timer->start(timing::scaled(timeoutMs));
    co_await SignalWait(timer, &QTimer::timeout);
    // Deferred because the coroutine may be resumed from inside the timer's own timeout signal,
    // where a direct delete would destroy the sender mid-signal.
    timer->deleteLater();
    co_return *answer;
}

int SocketService::reconnectDelayMs(int attempt) {
    // The test for 6 comes before the shift, so a large attempt cannot overflow it; a negative one
    // counts as 0. Attempt 3 gives 1 << 3 = 8, so 8000 ms; attempt 6 would give 64 s and is held
    // at 60000 ms.
    const int seconds = attempt >= 6 ? 60 : std::min(60, 1 << std::max(0, attempt));
    return seconds * 1000;
}

void SocketService::open(const QString& token) {
    // Runs before the checks below, so a call with an empty token or a refused address still ends
    // the previous channel.
    close();
    const QUrl url(installation::socketUrl());
    // The token never travels unencrypted: https, or http to this computer only.
    if (token.isEmpty() || !installation::isSafeServerUrl(url)) return;
    socketio::SocketIoOptions options;
    options.url = url;
    options.query = {{QStringLiteral("token"), QStringLiteral("Bearer ") + token}};
    options.reconnection = false;
    auto* socket = new socketio::SocketIoClient(options, this);
    m_socket = socket;
    connect(socket, &socketio::SocketIoClient::eventReceived, this,
            [this](const QString& event, const QJsonArray& args, qint64) { onEvent(event, args); });
    connect(socket, &socketio::SocketIoClient::connected, this, [this] {
        m_reconnectAttempts = 0;
        m_isReconnecting = false;
    });
    connect(socket, &socketio::SocketIoClient::disconnected, this, [this](socketio::DisconnectReason reason) {
        if (reason != socketio::DisconnectReason::ClientClose) scheduleReconnect();
    });
    connect(socket, &socketio::SocketIoClient::errorOccurred, this,
            [this](socketio::SocketIoError error, const QString&) {
                // A refused connect (a rejected token) would be refused again; malformed packets
                // leave the session as it is.
                if (error == socketio::SocketIoError::ConnectFailed) scheduleReconnect();
            });
    socket->connectToServer();
}

void SocketService::close() {
    m_timer->stop();
    m_reconnectAttempts = 0;
    m_isReconnecting = false;
    if (!m_socket) return;
    socketio::SocketIoClient* socket = m_socket;
    m_socket = nullptr;
    // Cut before close(), so that nothing the client signals while closing can plan a reconnect or
    // reset the count of a newer channel.
    socket->disconnect(this);
    socket->close();
    // The goodbye is still on its way (a websocket closes on the pong after it, a long-polling
    // goodbye is a POST): the client and its sockets outlive the close long enough to deliver it.
    QTimer::singleShot(6000, socket, &QObject::deleteLater);
}

void SocketService::scheduleReconnect() {
    // While a wait is running, a further failure report must not restart the timer or announce a
    // second attempt. The flag holds until the timer fires, a connection succeeds or the channel
    // closes.
    if (!m_socket || m_isReconnecting) return;
    // Counts 0 to 9 each get a wait: 1 + 2 + 4 + 8 + 16 + 32 + 4 × 60 = 303 s nominal before
    // giving up.
    if (m_reconnectAttempts >= maxReconnectAttempts) {
        qInfo("Maximum reconnect attempts reached.");
        Q_EMIT reconnectGaveUp();
        return;
    }
    const int delay = timing::scaled(reconnectDelayMs(m_reconnectAttempts));
    m_isReconnecting = true;
    m_timer->start(delay);
    Q_EMIT reconnectScheduled(m_reconnectAttempts + 1, delay);
}

void SocketService::onEvent(const QString& event, const QJsonArray& args) {
    const QJsonValue data = args.isEmpty() ? QJsonValue() : args.at(0);
    if (event == QLatin1String("newNotification"))
        notificationHandler(data);
    else if (event == QLatin1String("onDocumentUpdated"))
        onDocumentUpdatedHandler(data);
    Q_EMIT serverEvent(event, data);
}

void SocketService::notificationHandler(const QJsonValue& data) {
    const QJsonValue title = data.toObject().value(QLatin1String("title"));
    const QJsonValue body = data.toObject().value(QLatin1String("body"));
    // One text is enough: a missing or non-string partner is shown as an empty string.
    if (!title.isString() && !body.isString()) return;
    NotificationService::showNotification(title.toString(), body.toString());
}

void SocketService::onDocumentUpdatedHandler(const QJsonValue& data) {
    const QJsonObject o = data.toObject();
    if (o.value(QLatin1String("collection")).toString() != QLatin1String("orders")) return;
    snackbarV2(AlertType::success, QStringLiteral("Order Updated"), {.isPlaySound = true});
    const QJsonValue type = o.value(QLatin1String("type"));
    const QJsonValue doc = o.value(QLatin1String("doc"));
    // The toast is already out by now; an order change without a usable type or document only
    // skips the handler.
    if (!type.isString() || !doc.isObject()) return;
    if (m_orderHandler) m_orderHandler(type.toString(), OrderModel::fromJson(doc.toObject()));
}

}  // namespace kemora
