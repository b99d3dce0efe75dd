/*
 * Registers the chat controller for lazy creation when the chat route is bound.
 */
#pragma once

#include "app/modules/shell/chat/controllers/chat_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct ChatBinding {
    static void dependencies() { Registry::instance().lazyPut<ChatController>(); }
};

}  // namespace kemora
