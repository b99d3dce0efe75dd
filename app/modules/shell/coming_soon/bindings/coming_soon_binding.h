/*
 * Registers the placeholder page's controller for lazy creation when its route is bound.
 */
#pragma once

#include "app/modules/shell/coming_soon/controllers/coming_soon_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct ComingSoonBinding {
    static void dependencies() { Registry::instance().lazyPut<ComingSoonController>(); }
};

}  // namespace kemora
