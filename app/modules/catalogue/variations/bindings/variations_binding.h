#pragma once

#include "app/modules/catalogue/kit/controllers/variations_controller.h"
#include "app/modules/catalogue/variations/controllers/add_variation_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The session's variation list is normally registered at sign-in; a registration that exists stays.
struct VariationsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddVariationController>();
        r.lazyPutIfMissing<VariationsController>(Scope::Session);
    }
};

}  // namespace kemora
