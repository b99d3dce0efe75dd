#pragma once

#include "app/modules/projects/add_project/controllers/add_project_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// A fresh form each time the route opens; it goes with the route.
struct AddProjectBinding {
    static void dependencies() { Registry::instance().lazyPut<AddProjectController>(); }
};

}  // namespace kemora
