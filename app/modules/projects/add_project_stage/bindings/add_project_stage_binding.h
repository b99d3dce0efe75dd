#pragma once

#include "app/modules/projects/add_project_stage/controllers/add_project_stage_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// A fresh form each time the route opens; it goes with the route.
struct AddProjectStageBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<AddProjectStageController>([] {
            auto* c = new AddProjectStageController;
            c->closeForm = [] {
                if (Navigator* nav = Navigator::instance()) nav->back();
            };
            return c;
        });
    }
};

}  // namespace kemora
