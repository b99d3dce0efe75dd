// "/add-project": opened without arguments for a new project, or with [true, the project, the
// callback run when the form closes] by the projects list and the project detail.
#include "app/modules/projects/add_project/bindings/add_project_binding.h"
#include "app/modules/projects/add_project/views/add_project_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_project {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-project"),
                   {.bind = &AddProjectBinding::dependencies,
                    .page = [] { return addProjectView(Registry::instance().find<AddProjectController>()); }});
}

}  // namespace kemora::add_project
