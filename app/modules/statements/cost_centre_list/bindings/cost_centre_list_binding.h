#pragma once

#include "app/modules/statements/cost_centre_list/controllers/cost_centre_list_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route.
struct CostCentreListBinding {
    static void dependencies() { Registry::instance().lazyPut<CostCentreListController>(); }
};

}  // namespace kemora
