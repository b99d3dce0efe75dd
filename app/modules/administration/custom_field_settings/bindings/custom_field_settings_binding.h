#pragma once

#include "app/modules/administration/kit/controllers/custom_field_settings_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct CustomFieldSettingsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<CustomFieldSettingsController>();
    }
};

}  // namespace kemora
