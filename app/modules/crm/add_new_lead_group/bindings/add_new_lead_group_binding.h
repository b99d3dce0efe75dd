/*
 * Offers the lead group controller's registration as a static function that a route can point to.
 */
#pragma once

#include "app/modules/crm/add_new_lead_group/controllers/add_new_lead_group_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddNewLeadGroupBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddNewLeadGroupController>();
    }
};

}  // namespace kemora
