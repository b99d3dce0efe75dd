// "Features & Options", from the repair settings menu; a save closes it. Its "Manage Custom Fields"
// opens the job sheet form field designer.
#include "app/modules/repairs/repair_form_settings/bindings/repair_form_settings_binding.h"
#include "app/modules/repairs/repair_form_settings/views/repair_form_settings_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::repair_form_settings {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repair-form-settings"),
                   {.bind = &RepairFormSettingsBinding::dependencies,
                    .page = [] { return askingBeforeLeaving(repairFormSettingsView()); }});
}

}  // namespace kemora::repair_form_settings
