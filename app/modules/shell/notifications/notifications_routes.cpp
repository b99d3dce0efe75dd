// The notifications page, opened from the account menus.
#include "app/modules/shell/notifications/bindings/notifications_binding.h"
#include "app/modules/shell/notifications/views/notifications_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::notifications {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/notifications"),
                   {.bind = &NotificationsBinding::dependencies, .page = [] { return new NotificationsView; }});
}

}  // namespace kemora::notifications
