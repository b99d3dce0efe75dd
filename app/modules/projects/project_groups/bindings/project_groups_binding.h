#pragma once

#include "app/modules/projects/kit/controllers/project_groups_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The groups are the session's (the projects area registers them at sign-in); one is registered
// only when none is.
struct ProjectGroupsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProjectGroupsController>(Scope::Session);
    }
};

}  // namespace kemora
