#pragma once

#include "app/modules/studios/design_studio/controllers/design_studio_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening of the designer starts from its own controller.
struct DesignStudioBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<DesignStudioController>()) r.remove<DesignStudioController>(true);
        r.lazyPut<DesignStudioController>();
    }
};

}  // namespace kemora
