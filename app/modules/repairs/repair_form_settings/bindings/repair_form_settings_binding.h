#pragma once

#include "app/modules/repairs/repair_form_settings/controllers/repair_form_settings_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct RepairFormSettingsBinding {
    static void dependencies() { Registry::instance().lazyPut<RepairFormSettingsController>(); }
};

}  // namespace kemora
