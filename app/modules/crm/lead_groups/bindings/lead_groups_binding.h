/*
 * Registers the controller for lazy creation, and only if it is missing, so repeated calls are
 * harmless.
 */
#pragma once

#include "app/modules/crm/lead_groups/controllers/lead_groups_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct LeadGroupsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<LeadGroupsController>();
    }
};

}  // namespace kemora
