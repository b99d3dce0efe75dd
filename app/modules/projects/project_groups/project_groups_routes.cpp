// The project groups over the shell, behind "Project Management"; "New" and a row's edit button open
// the group form, whose closing reloads the list.
#include "app/modules/projects/project_groups/bindings/project_groups_binding.h"
#include "app/modules/projects/project_groups/views/project_groups_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::project_groups {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/project-groups"),
                   {.bind = &ProjectGroupsBinding::dependencies, .page = [] { return projectGroupsView(); }});
}

}  // namespace kemora::project_groups
