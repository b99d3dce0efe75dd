// The stage-group list over the shell; its rows and "New" open the stage-group form, whose closing
// reloads it.
#include "app/modules/projects/project_stage_groups/bindings/project_stage_groups_binding.h"
#include "app/modules/projects/project_stage_groups/views/project_stage_groups_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::project_stage_groups {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/project-stage-groups"),
                   {.bind = &ProjectStageGroupsBinding::dependencies, .page = [] { return projectStageGroupsView(); }});
}

}  // namespace kemora::project_stage_groups
