/*
 * Registers the locations controller lazily and only if missing, so the route and the view may
 * both ask.
 */
#pragma once

#include "app/modules/administration/my_locations/controllers/my_locations_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct MyLocationsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<MyLocationsController>();
    }
};

}  // namespace kemora
