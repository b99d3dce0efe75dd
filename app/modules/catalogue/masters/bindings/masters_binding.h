/*
 * Registers the masters controller lazily in the shared registry when the route binds.
 */
#pragma once

#include "app/modules/catalogue/masters/controllers/masters_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct MastersBinding {
    static void dependencies() { Registry::instance().lazyPut<MastersController>(); }
};

}  // namespace kemora
