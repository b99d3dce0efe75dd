// The custom field settings page, and the two panels its controllers open.
#include "app/modules/administration/custom_field_settings/bindings/custom_field_settings_binding.h"
#include "app/modules/administration/custom_field_settings/views/custom_field_settings_view.h"
#include "app/modules/administration/kit/controllers/create_custom_field_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::custom_field_settings {

void registerRoutes(ScreenRoutes& routes) {
    CreateCustomFieldController::openDialog = &showCreateCustomFieldDialog;
    CustomFieldSettingsController::selectDialog = &showSelectCustomFieldDialog;
    routes.addPage(QStringLiteral("/custom-field-settings"), {.bind = &CustomFieldSettingsBinding::dependencies,
                                                              .page = [] { return new CustomFieldSettingsView; }});
}

}  // namespace kemora::custom_field_settings
