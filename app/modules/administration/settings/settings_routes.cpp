// The settings screen: a page of its own and a page in the shell, each visit with a fresh
// controller; and the dialogs its controller asks for.
#include "app/modules/administration/settings/bindings/settings_binding.h"
#include "app/modules/administration/settings/views/settings_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::settings {

namespace {
// Every visit starts afresh: a controller left from the last visit goes first.
void freshController() {
    Registry::instance().remove<SettingsController>(true);
    SettingsBinding::dependencies();
}
}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    installSettingsDialogs();
    routes.addPage(QStringLiteral("/settings"), {.bind = &freshController, .page = [] { return new SettingsView; }});
    routes.addInShellPage(QStringLiteral("/settings"),
                          {.open = &freshController, .page = [] { return new SettingsView(true); }});
}

}  // namespace kemora::settings
