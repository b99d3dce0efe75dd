#pragma once

#include "app/modules/projects/add_new_project_group/controllers/add_new_project_group_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// A fresh form each time the route opens; it goes with the route.
struct AddNewProjectGroupBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<AddNewProjectGroupController>([] {
            auto* c = new AddNewProjectGroupController;
            c->closeForm = [] {
                if (Navigator* nav = Navigator::instance()) nav->back();
            };
            return c;
        });
    }
};

}  // namespace kemora
