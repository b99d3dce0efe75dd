// The settings screen's controller lives for one visit of "/settings": the binding registers it when
// the page opens, and the page's owner releases it when the page goes.
#pragma once

#include "app/modules/administration/kit/controllers/settings_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct SettingsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<SettingsController>(Scope::Session);
    }
};

}  // namespace kemora
