#pragma once

#include "app/modules/catalogue/brands/views/brands_view.h"
#include "app/modules/catalogue/kit/controllers/brands_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The session's brand list is normally registered at sign-in (through build); a registration that
// exists stays.
struct BrandsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<BrandsController>(&build, Scope::Session);
    }

    // The list's controller, its edit opening the brand dialog.
    static BrandsController* build() {
        auto* c = new BrandsController;
        c->openDialog = &brands::showBrandDialog;
        return c;
    }
};

}  // namespace kemora
