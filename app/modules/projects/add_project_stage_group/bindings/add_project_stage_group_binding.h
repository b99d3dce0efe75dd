#pragma once

#include "app/modules/projects/add_project_stage_group/controllers/add_project_stage_group_controller.h"
#include "app/modules/projects/kit/views/add_task_line_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// A fresh form each time the route opens; it goes with the route.
struct AddProjectStageGroupBinding {
    static void dependencies() {
        Registry::instance().lazyPut<AddProjectStageGroupController>([] {
            auto* c = new AddProjectStageGroupController;
            c->closeForm = [] {
                if (Navigator* nav = Navigator::instance()) nav->back();
            };
            c->openTaskLines = [] { return projects_kit::openTaskLinePage(); };
            return c;
        });
    }
};

}  // namespace kemora
