#pragma once

#include "app/modules/projects/project_landing/controllers/project_landing_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The area is the session's: sign-in registers it; a page opened without it registers one.
struct ProjectLandingBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProjectLandingController>(Scope::Session);
    }
};

}  // namespace kemora
