// The settings in the shell (not built yet; opening registers
// the controller when missing).
#include "app/modules/settings/controllers/settings_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::settings {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/settings"), {.open = [] { registerIfMissing<SettingsController>(); }});
}

}  // namespace kemora::settings
