/*
 * Registers the sign-up's controller in the shared registry unless one is there, so calling it
 * again does no harm.
 */
#pragma once

#include "app/modules/shell/business_registration/controllers/business_registration_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct BusinessRegistrationBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<BusinessRegistrationController>();
    }
};

}  // namespace kemora
