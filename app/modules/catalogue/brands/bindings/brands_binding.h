#pragma once

#include "app/modules/catalogue/kit/controllers/brands_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The session's brand list is normally registered at sign-in; a registration that exists stays.
struct BrandsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<BrandsController>(Scope::Session);
    }
};

}  // namespace kemora
