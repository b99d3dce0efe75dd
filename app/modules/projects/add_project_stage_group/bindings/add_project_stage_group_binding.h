#pragma once

#include "app/modules/projects/add_project_stage_group/controllers/add_project_stage_group_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// A fresh form each time the route opens; it goes with the route.
struct AddProjectStageGroupBinding {
    static void dependencies() { Registry::instance().lazyPut<AddProjectStageGroupController>(); }
};

}  // namespace kemora
