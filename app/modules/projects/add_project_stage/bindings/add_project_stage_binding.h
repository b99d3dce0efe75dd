#pragma once

#include "app/modules/projects/add_project_stage/controllers/add_project_stage_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// A fresh form each time the route opens; it goes with the route.
struct AddProjectStageBinding {
    static void dependencies() { Registry::instance().lazyPut<AddProjectStageController>(); }
};

}  // namespace kemora
