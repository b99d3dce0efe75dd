// "Features & Options", from the repair settings menu; a save closes it.
#include "app/modules/repair_form_settings/bindings/repair_form_settings_binding.h"
#include "app/modules/repair_form_settings/views/repair_form_settings_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_form_settings {

// Gives the settings controller its way to close the page as a static hook, so it needs no
// navigator of its own, then adds the page with its binding. Without a navigator the hook does
// nothing.
void registerRoutes(ScreenRoutes& routes) {
    RepairFormSettingsController::closePage = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    routes.addPage(QStringLiteral("/repair-form-settings"),
                   {.bind = &RepairFormSettingsBinding::dependencies, .page = [] { return repairFormSettingsView(); }});
}

}  // namespace kemora::repair_form_settings
