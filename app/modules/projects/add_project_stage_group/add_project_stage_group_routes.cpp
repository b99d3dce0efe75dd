// "/add-project-stage-group": opened by the stage-group list with ["/add-project-stage-group", edit
// flag, the group or nothing, the list's reload].
#include "app/modules/projects/add_project_stage_group/bindings/add_project_stage_group_binding.h"
#include "app/modules/projects/add_project_stage_group/views/add_project_stage_group_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_project_stage_group {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-project-stage-group"),
                   {.bind = &AddProjectStageGroupBinding::dependencies, .page = [] {
                        return addProjectStageGroupView(Registry::instance().find<AddProjectStageGroupController>());
                    }});
}

}  // namespace kemora::add_project_stage_group
