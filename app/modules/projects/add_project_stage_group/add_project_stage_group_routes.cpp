// "/add-project-stage-group": opened by the stage-group list with ["/add-project-stage-group", edit
// flag, the group or nothing, the list's reload]. The task-line page and the task dialog it shares
// with the project form are installed here.
#include "app/modules/projects/add_project_stage_group/bindings/add_project_stage_group_binding.h"
#include "app/modules/projects/add_project_stage_group/views/add_project_stage_group_view.h"
#include "app/modules/projects/add_project_stage_group/views/add_task_line_view.h"
#include "app/modules/projects/kit/controllers/add_project_task_line_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_project_stage_group {

void registerRoutes(ScreenRoutes& routes) {
    AddProjectStageGroupController::closeForm = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    AddProjectTaskLineController::openPage = [] { return openTaskLinePage(); };
    AddProjectTaskLineController::openDialog = [](AddProjectTaskLineController* c) { return openTaskDialog(c); };
    AddProjectTaskLineController::closeDialog = [](const QVariant& task) {
        Navigator* nav = Navigator::instance();
        if (nav && nav->isDialogOnTop()) nav->back(task);
    };
    routes.addPage(QStringLiteral("/add-project-stage-group"),
                   {.bind = &AddProjectStageGroupBinding::dependencies, .page = [] {
                        return addProjectStageGroupView(Registry::instance().find<AddProjectStageGroupController>());
                    }});
}

}  // namespace kemora::add_project_stage_group
