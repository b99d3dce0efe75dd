// The repair notification settings, from the repair settings menu's "Notification".
#include "app/modules/repairs/repair_notification_settings/bindings/repair_notification_settings_binding.h"
#include "app/modules/repairs/repair_notification_settings/views/repair_notification_settings_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::repair_notification_settings {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repair-notification-settings"),
                   {.bind = &RepairNotificationSettingsBinding::dependencies,
                    .page = [] { return askingBeforeLeaving(repairNotificationSettingsView()); }});
}

}  // namespace kemora::repair_notification_settings
