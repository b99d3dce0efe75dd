// The users screen (a page of its own, and in the shell over the controller made at sign-in).
#include "app/modules/administration/users/bindings/users_binding.h"
#include "app/modules/administration/users/views/business_users_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::users {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/users"),
                   {.bind = &UsersBinding::dependencies, .page = [] { return new UsersView; }});
    routes.addInShellPage(QStringLiteral("/users"), {.page = [] { return new UsersView(true); }});
}

}  // namespace kemora::users
