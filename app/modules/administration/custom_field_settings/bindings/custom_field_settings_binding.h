#pragma once

#include "app/modules/administration/kit/controllers/custom_field_settings_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct CustomFieldSettingsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<CustomFieldSettingsController>()) r.lazyPut<CustomFieldSettingsController>();
    }
};

}  // namespace kemora
