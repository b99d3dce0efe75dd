// The roles list; the role editor ("/add-new-role") is a page of its own.
#include "app/modules/administration/user_roles/bindings/user_roles_binding.h"
#include "app/modules/administration/user_roles/views/user_roles_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/users_controller.h"

namespace kemora::user_roles {

void registerRoutes(ScreenRoutes& routes) {
    // The user form offers these roles; the first form shown creates the list, which loads them.
    UsersController::roleChoice = [] {
        UserRolesBinding::dependencies();
        UserRolesController* roles = Registry::instance().find<UserRolesController>();
        return UsersController::RoleChoice{roles ? &roles->roles : nullptr, &UserRolesController::shownText};
    };
    routes.addPage(QStringLiteral("/user-roles"),
                   {.bind = &UserRolesBinding::dependencies, .page = [] { return new UserRolesView; }});
}

}  // namespace kemora::user_roles
