/*
 * Puts the add-lead controller's registration behind one static call, which the route takes as a
 * function pointer.
 */
#pragma once

#include "app/modules/crm/add_lead/controllers/add_lead_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddLeadBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddLeadController>();
    }
};

}  // namespace kemora
