#pragma once

#include "app/modules/catalogue/inventry/views/inventry_pages.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The product list is the session's (sign-in registers it for the whole session, since the pickers
// read its categories); opened before that, the page registers it for the session itself.
struct InventryBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<InventryController>(&inventry::newInventryController, Scope::Session);
        // Registered first by a screen that only reads the categories (the touch till): the list's
        // questions go on that instance.
        if (InventryController* c = r.find<InventryController>(); c && !c->confirm) inventry::wireInventry(c);
    }
};

}  // namespace kemora
