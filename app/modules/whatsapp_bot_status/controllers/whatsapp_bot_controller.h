// The session's WhatsApp bot. A back-office session registers it for its whole length when the cloud
// bot switch of the local settings is on, and a sign-out or business switch removes it. The bot, its
// sign-in and its status screens grow here; until then it is never connected.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

namespace kemora {

class WhatsappBotController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isConnected{false};
};

}  // namespace kemora
