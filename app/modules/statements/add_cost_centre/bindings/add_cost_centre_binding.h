#pragma once

#include "app/modules/statements/add_cost_centre/controllers/add_cost_centre_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening of the form starts from a fresh controller.
struct AddCostCentreBinding {
    static void dependencies() { Registry::instance().lazyPut<AddCostCentreController>(); }
};

}  // namespace kemora
