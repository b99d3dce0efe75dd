#pragma once

#include "app/modules/shell/notifications/controllers/notifications_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct NotificationsBinding {
    static void dependencies() { Registry::instance().lazyPut<NotificationsController>(); }
};

}  // namespace kemora
