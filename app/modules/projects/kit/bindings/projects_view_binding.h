#pragma once

#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/confirmation_helper.h"

namespace kemora {

// The projects list is the session's (the projects area registers it at sign-in, through `build`);
// one is registered only when none is.
struct ProjectsViewBinding {
    static Controller* build() {
        auto* c = new ProjectsViewController;
        c->confirm = &ConfirmationHelper::askBeforeDeleting;
        c->closeConfirm = &Navigator::closeTopDialog;
        return c;
    }
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProjectsViewController>(&build, Scope::Session);
    }
};

}  // namespace kemora
