// The projects list standing alone (the projects area shows it as its "Projects" page too).
#include "app/modules/projects/kit/bindings/projects_view_binding.h"
#include "app/modules/projects/projects_view/views/projects_view_page.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::projects_view {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/projects-view"),
                   {.bind = &ProjectsViewBinding::dependencies, .page = [] { return projectsViewPage(); }});
}

}  // namespace kemora::projects_view
