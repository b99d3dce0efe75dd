// The business registration page, and the settings in the shell (not built yet; opening registers
// the controller when missing).
#include "app/modules/settings/bindings/business_registration_binding.h"
#include "app/modules/settings/controllers/settings_controller.h"
#include "app/modules/settings/views/business_registration_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::settings {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/business-registration"), {.bind = &BusinessRegistrationBinding::dependencies, .page = [] { return new BusinessRegistrationView; }});
    routes.addInShellPage(QStringLiteral("/settings"), {.open = [] { registerIfMissing<SettingsController>(); }});
}

}  // namespace kemora::settings
