/*
 * Shows the session's stage groups in the shared master list by handing it the controller and the
 * members that list, look up and draw a record.
 */
#include "app/modules/projects/project_stage_groups/views/project_stage_groups_view.h"

#include "app/modules/projects/kit/controllers/project_stage_groups_controller.h"
#include "app/modules/projects/kit/views/project_master_list.h"
#include "app/platform/registry.h"

namespace kemora::project_stage_groups {

// find expects the controller to be registered already, which the route's binding sees to.
QWidget* projectStageGroupsView() {
    return projects_kit::controllerMasterListView<ProjectStageGroupsController, ProjectStageGroupModel>(
        Registry::instance().find<ProjectStageGroupsController>(),
        {.title = QStringLiteral("Stage Groups"),
         .name = QStringLiteral("ProjectStageGroupsView"),
         .formRoute = QStringLiteral("/add-project-stage-group"),
         .records = &ProjectStageGroupsController::stageGroups,
         .find = &ProjectStageGroupsController::stageGroup,
         .row = &projectStageGroupRow});
}

}  // namespace kemora::project_stage_groups
