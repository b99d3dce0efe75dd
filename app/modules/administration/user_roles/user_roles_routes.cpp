// The roles list; the role editor ("/add-new-role") is a page of its own.
#include "app/modules/administration/user_roles/bindings/user_roles_binding.h"
#include "app/modules/administration/user_roles/views/user_roles_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::user_roles {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/user-roles"),
                   {.bind = &UserRolesBinding::dependencies, .page = [] { return new UserRolesView; }});
}

}  // namespace kemora::user_roles
