/*
 * Registers the contact detail page's controller in the shared registry, ready for the route to
 * call.
 */
#pragma once

#include "app/modules/crm/crm_contacts/controllers/crm_contact_details_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct CrmContactDetailsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<CrmContactDetailsController>();
    }
};

}  // namespace kemora
