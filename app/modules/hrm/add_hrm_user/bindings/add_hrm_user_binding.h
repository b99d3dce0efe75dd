/*
 * Puts a lazy registration for the page's controller in the shared registry, unless one is already
 * there.
 */
#pragma once

#include "app/modules/hrm/add_hrm_user/controllers/add_hrm_user_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddHrmUserBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddHrmUserController>();
    }
};

}  // namespace kemora
