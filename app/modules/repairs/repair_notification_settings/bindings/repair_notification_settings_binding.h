#pragma once

#include "app/modules/repairs/repair_notification_settings/controllers/repair_notification_settings_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct RepairNotificationSettingsBinding {
    static void dependencies() { Registry::instance().lazyPut<RepairNotificationSettingsController>(); }
};

}  // namespace kemora
