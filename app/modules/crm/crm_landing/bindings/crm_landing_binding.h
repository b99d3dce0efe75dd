#pragma once

#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct CrmLandingBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<CrmLandingController>();
    }
};

}  // namespace kemora
