#pragma once

#include "app/modules/projects/add_new_project_group/controllers/add_new_project_group_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// A fresh form each time the route opens; it goes with the route.
struct AddNewProjectGroupBinding {
    static void dependencies() { Registry::instance().lazyPut<AddNewProjectGroupController>(); }
};

}  // namespace kemora
