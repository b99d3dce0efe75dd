#pragma once

#include "app/modules/crm/add_lead/controllers/add_lead_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddLeadBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<AddLeadController>()) r.lazyPut<AddLeadController>();
    }
};

}  // namespace kemora
