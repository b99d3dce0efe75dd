#pragma once

#include "app/modules/projects/kit/controllers/project_stages_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The stages are the session's (the projects area registers them at sign-in); one is registered
// only when none is.
struct ProjectStagesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProjectStagesController>(Scope::Session);
    }
};

}  // namespace kemora
