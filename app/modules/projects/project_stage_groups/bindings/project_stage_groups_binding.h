#pragma once

#include "app/modules/projects/kit/controllers/project_stage_groups_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The stage groups are the session's (the projects area registers them at sign-in); one is
// registered only when none is.
struct ProjectStageGroupsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProjectStageGroupsController>(Scope::Session);
    }
};

}  // namespace kemora
