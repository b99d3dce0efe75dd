#pragma once

#include "app/modules/shell/kit/controllers/whatsapp_bot_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The session registers the bot when its switch is on; otherwise one is made on first use.
struct WhatsappBotStatusBinding {
    static void dependencies() { Registry::instance().lazyPutIfMissing<WhatsappBotController>(Scope::Session); }
};

}  // namespace kemora
