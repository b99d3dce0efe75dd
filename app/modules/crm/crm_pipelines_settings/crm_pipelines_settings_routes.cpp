// The pipelines settings page.
#include "app/modules/crm/crm_pipelines_settings/bindings/crm_pipelines_settings_binding.h"
#include "app/modules/crm/crm_pipelines_settings/views/crm_pipelines_settings_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::crm_pipelines_settings {

void registerRoutes(ScreenRoutes& routes) {
    // Only a function pointer and a lambda are handed over here, so registering the route builds
    // neither the controller nor the view; the widget is created when the page lambda is called.
    routes.addPage(QStringLiteral("/crm-pipelines-settings"), {.bind = &CrmPipelinesSettingsBinding::dependencies,
                                                               .page = [] { return new CrmPipelinesSettingsView; }});
}

}  // namespace kemora::crm_pipelines_settings
