// The role editor: a page above the shell, its controller bound with the route.
#include "app/modules/administration/add_new_role/bindings/add_new_role_binding.h"
#include "app/modules/administration/add_new_role/views/add_new_role_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_new_role {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-new-role"), {.bind = &AddNewRoleBinding::dependencies,
                                                     .page = [] { return askingBeforeLeaving(new AddNewRoleView); }});
}

}  // namespace kemora::add_new_role
