#pragma once

#include "app/modules/crm/lead_groups/controllers/lead_groups_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct LeadGroupsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<LeadGroupsController>()) r.lazyPut<LeadGroupsController>();
    }
};

}  // namespace kemora
