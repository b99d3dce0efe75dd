#pragma once

#include "app/modules/projects/kit/bindings/projects_view_binding.h"
#include "app/modules/projects/project_landing/controllers/project_landing_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The area is the session's: sign-in registers it (through `build`); a page opened without it
// registers one.
struct ProjectLandingBinding {
    static Controller* build() {
        auto* c = new ProjectLandingController;
        c->projectsList = &ProjectsViewBinding::build;
        return c;
    }
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProjectLandingController>(&build, Scope::Session);
    }
};

}  // namespace kemora
