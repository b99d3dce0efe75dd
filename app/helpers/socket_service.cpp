#include "app/helpers/socket_service.h"

#include "app/platform/installation_settings.h"
#include "app/platform/socket_io/socket_io_client.h"

#include <QPointer>

namespace kemora {

namespace {
QPointer<socketio::SocketIoClient>& channel() {
    static QPointer<socketio::SocketIoClient> c;
    return c;
}
}  // namespace

void SocketService::initializeSocket(const QString& token) {
    closeSocket();
    const QUrl url(installation::socketUrl());
    if (token.isEmpty() || !url.isValid() || url.host().isEmpty()) return;
    socketio::SocketIoOptions options;
    options.url = url;
    options.query = {{QStringLiteral("token"), QStringLiteral("Bearer ") + token}};
    channel() = new socketio::SocketIoClient(options);
    channel()->connectToServer();
}

void SocketService::closeSocket() {
    if (!channel()) return;
    channel()->close();
    channel()->deleteLater();
    channel() = nullptr;
}

socketio::SocketIoClient* SocketService::client() { return channel(); }

}  // namespace kemora
