/*
 * Registers BomDetailsController lazily, for the details page to look up through the registry.
 */
#pragma once

#include "app/modules/manufacturing/bom_details/controllers/bom_details_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct BomDetailsBinding {
    static void dependencies() { Registry::instance().lazyPut<BomDetailsController>(); }
};

}  // namespace kemora
