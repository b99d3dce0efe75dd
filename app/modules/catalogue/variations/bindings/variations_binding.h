#pragma once

#include "app/modules/catalogue/variations/controllers/add_variation_controller.h"
#include "app/modules/catalogue/kit/controllers/variations_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The session's variation list is normally registered at sign-in; a registration that exists stays.
struct VariationsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<AddVariationController>()) r.lazyPut<AddVariationController>();
        if (!r.isRegistered<VariationsController>()) r.lazyPut<VariationsController>(Scope::Session);
    }
};

}  // namespace kemora
