// The session's live channel: opened with the token after sign-in, closed at sign-out and at a
// business switch. One channel at a time.
#pragma once

#include <QString>

namespace kemora {

namespace socketio {
class SocketIoClient;
}

class SocketService {
public:
    // Opens the channel to the installation's live-channel server with "Bearer <token>"; closes
    // an open one first. Nothing when no server is configured or the token is empty.
    static void initializeSocket(const QString& token);
    // Closes and forgets the channel (nothing when none is open).
    static void closeSocket();
    static socketio::SocketIoClient* client();
};

}  // namespace kemora
