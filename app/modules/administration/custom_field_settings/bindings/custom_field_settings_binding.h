#pragma once

#include "app/modules/administration/custom_field_settings/controllers/custom_field_settings_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct CustomFieldSettingsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<CustomFieldSettingsController>()) r.lazyPut<CustomFieldSettingsController>();
    }
};

}  // namespace kemora
