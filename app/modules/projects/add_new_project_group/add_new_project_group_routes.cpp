// The project group form over the group list: a save closes it; leaving it with typed text asks first.
#include "app/modules/projects/add_new_project_group/bindings/add_new_project_group_binding.h"
#include "app/modules/projects/add_new_project_group/views/add_new_project_group_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_new_project_group {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-new-project-group"),
                   {.bind = &AddNewProjectGroupBinding::dependencies, .page = [] { return addNewProjectGroupView(); }});
}

}  // namespace kemora::add_new_project_group
