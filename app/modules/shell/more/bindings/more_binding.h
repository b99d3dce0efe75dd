/*
 * Registers the controller lazily, so it is made when first looked up.
 */
#pragma once

#include "app/modules/shell/more/controllers/more_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct MoreBinding {
    static void dependencies() { Registry::instance().lazyPut<MoreController>(); }
};

}  // namespace kemora
