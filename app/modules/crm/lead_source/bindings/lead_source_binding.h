/*
 * Puts the controller in the registry for lazy creation, leaving one that is already there in
 * place.
 */
#pragma once

#include "app/modules/crm/lead_source/controllers/lead_source_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct LeadSourceBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<LeadSourceController>();
    }
};

}  // namespace kemora
