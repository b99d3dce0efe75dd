#pragma once

#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// "/crm-contacts": the contacts the CRM home holds when it is open beneath, else a list of its own.
struct CrmContactsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<CrmContactsController>();
    }
};

}  // namespace kemora
