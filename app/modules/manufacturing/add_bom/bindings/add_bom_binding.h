/*
 * Registers the form's controller with the registry, where the page's find looks it up.
 */
#pragma once

#include "app/modules/manufacturing/add_bom/controllers/add_bom_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddBomBinding {
    static void dependencies() { Registry::instance().lazyPut<AddBomController>(); }
};

}  // namespace kemora
