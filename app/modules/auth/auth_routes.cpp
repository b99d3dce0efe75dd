// The sign-in page: saved sessions, adding an account, the device page.
#include "app/modules/auth/bindings/auth_binding.h"
#include "app/modules/auth/views/users_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::auth {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/auth"), {.bind = &AuthBinding::dependencies, .page = [] { return new UsersSessionView; }});
}

}  // namespace kemora::auth
