// The stage list over the shell; its rows and "New" open the stage form, whose closing reloads it.
#include "app/modules/projects/project_stages/bindings/project_stages_binding.h"
#include "app/modules/projects/project_stages/views/project_stages_page.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::project_stages {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/project-stages"),
                   {.bind = &ProjectStagesBinding::dependencies, .page = projectStagesPage});
}

}  // namespace kemora::project_stages
