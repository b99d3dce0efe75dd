#pragma once

#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The product list is the session's (sign-in registers it for the whole session, since the pickers
// read its categories); opened before that, the page registers it for the session itself.
struct InventryBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<InventryController>(Scope::Session);
    }
};

}  // namespace kemora
