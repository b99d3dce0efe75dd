/*
 * Builds the page by handing the registered controller and three titles to the shared master form.
 * The controller must be registered before this runs, which the route's binding does, because find
 * looks it up by type.
 */
#include "app/modules/projects/add_project_stage/views/add_project_stage_view.h"

#include "app/modules/projects/add_project_stage/controllers/add_project_stage_controller.h"
#include "app/modules/projects/kit/views/project_master_form.h"
#include "app/platform/registry.h"

namespace kemora::add_project_stage {

QWidget* addProjectStageView() {
    return projects_kit::masterFormView(Registry::instance().find<AddProjectStageController>(),
                                        {.add = QStringLiteral("Add New Project Stage"),
                                         .edit = QStringLiteral("Edit Project Stage"),
                                         .card = QStringLiteral("Project Stage Information")});
}

}  // namespace kemora::add_project_stage
