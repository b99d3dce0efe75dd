// The stage form over the stage list: a save closes it; leaving it with typed text asks first.
#include "app/modules/projects/add_project_stage/bindings/add_project_stage_binding.h"
#include "app/modules/projects/add_project_stage/views/add_project_stage_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_project_stage {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-project-stage"),
                   {.bind = &AddProjectStageBinding::dependencies, .page = [] { return addProjectStageView(); }});
}

}  // namespace kemora::add_project_stage
