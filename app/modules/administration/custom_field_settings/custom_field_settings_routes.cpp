// The custom field settings page.
#include "app/modules/administration/custom_field_settings/views/custom_field_settings_view.h"
#include "app/modules/administration/kit/bindings/custom_field_settings_binding.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::custom_field_settings {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/custom-field-settings"), {.bind = &CustomFieldSettingsBinding::dependencies,
                                                              .page = [] { return new CustomFieldSettingsView; }});
}

}  // namespace kemora::custom_field_settings
