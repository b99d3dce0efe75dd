// The settings screen: a page of its own and a page in the shell, each visit with fresh controllers.
#include "app/modules/administration/settings/bindings/settings_binding.h"
#include "app/modules/administration/settings/views/settings_dialogs.h"
#include "app/modules/administration/settings/views/settings_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::settings {

namespace {
// Every visit starts afresh: the controllers left from the last visit go first.
void freshControllers() {
    SettingsBinding::release();
    SettingsBinding::dependencies();
}
}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    installDesktopFilePicker();
    routes.addPage(QStringLiteral("/settings"), {.bind = &freshControllers, .page = [] { return new SettingsView; }});
    routes.addInShellPage(QStringLiteral("/settings"),
                          {.open = &freshControllers, .page = [] { return new SettingsView(true); }});
}

}  // namespace kemora::settings
