#pragma once

#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The projects list is the session's (the projects area registers it at sign-in); one is
// registered only when none is.
struct ProjectsViewBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProjectsViewController>(Scope::Session);
    }
};

}  // namespace kemora
