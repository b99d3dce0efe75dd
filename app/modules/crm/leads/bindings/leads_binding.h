/*
 * Offers the controller to the registry for lazy creation, unless one is already registered.
 */
#pragma once

#include "app/modules/crm/leads/controllers/leads_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct LeadsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<LeadsController>();
    }
};

}  // namespace kemora
