#include "app/modules/projects/project_landing/controllers/project_landing_controller.h"

#include "app/modules/projects/kit/controllers/project_groups_controller.h"
#include "app/modules/projects/kit/controllers/project_stage_groups_controller.h"
#include "app/modules/projects/kit/controllers/project_stages_controller.h"
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/platform/registry.h"

namespace kemora {

void ProjectLandingController::onInit() {
    // Each starts its load when registered: the four requests go out in this order.
    Registry& r = Registry::instance();
    r.putPermanent<ProjectGroupsController>(Scope::Session);
    r.putPermanent<ProjectsViewController>(projectsList, Scope::Session);
    r.putPermanent<ProjectStagesController>(Scope::Session);
    r.putPermanent<ProjectStageGroupsController>(Scope::Session);
}

}  // namespace kemora
