/*
 * Feeds the session's stages to the shared master list: the controller supplies the records and
 * the lookup of one, projectStageRow turns a record into a table row, and formRoute names the form
 * to open.
 */
#include "app/modules/projects/project_stages/views/project_stages_page.h"

#include "app/modules/projects/kit/controllers/project_stages_controller.h"
#include "app/modules/projects/kit/views/project_master_list.h"
#include "app/platform/registry.h"

namespace kemora::project_stages {

// The route's binding has to run first, since find expects a registered controller.
QWidget* projectStagesPage() {
    return projects_kit::controllerMasterListView<ProjectStagesController, ProjectStageModel>(
        Registry::instance().find<ProjectStagesController>(), {.title = QStringLiteral("Project Stages"),
                                                               .name = QStringLiteral("ProjectStagesView"),
                                                               .formRoute = QStringLiteral("/add-project-stage"),
                                                               .records = &ProjectStagesController::stages,
                                                               .find = &ProjectStagesController::stage,
                                                               .row = &projectStageRow});
}

}  // namespace kemora::project_stages
