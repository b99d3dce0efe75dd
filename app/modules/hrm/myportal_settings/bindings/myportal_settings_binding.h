#pragma once

#include "app/modules/hrm/kit/controllers/myportal_settings_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The staff member's data: gone at sign-out.
struct MyportalSettingsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<MyportalSettingsController>(Scope::Session);
    }
};

}  // namespace kemora
