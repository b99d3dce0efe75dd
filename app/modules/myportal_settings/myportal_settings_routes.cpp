// The portal's settings page by name (the portal shows it in its shell).
#include "app/modules/myportal_settings/bindings/myportal_settings_binding.h"
#include "app/modules/myportal_settings/views/myportal_settings_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::myportal_settings {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/myportal-settings"), {.bind = &MyportalSettingsBinding::dependencies, .page = [] { return new MyportalSettingsView; }});
}

}  // namespace kemora::myportal_settings
