// The portal's settings page by name (the portal shows it in its shell).
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/modules/hrm/myportal_settings/bindings/myportal_settings_binding.h"
#include "app/modules/hrm/myportal_settings/views/myportal_settings_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

namespace kemora::myportal_settings {

void registerRoutes(ScreenRoutes& routes) {
    HrmHooks::installed.portalSettingsPage = [](QWidget* parent) { return new MyportalSettingsView(parent); };
    routes.addPage(QStringLiteral("/myportal-settings"),
                   {.bind = &MyportalSettingsBinding::dependencies, .page = [] {
                        // Opened by name, above the shell: a bar with the way back around the portal's page.
                        PageScaffold page = makePageScaffold(QStringLiteral("Settings"));
                        page.body->setContentsMargins(0, 0, 0, 0);
                        page.body->addWidget(new MyportalSettingsView(page.page), 1);
                        return page.page;
                    }});
}

}  // namespace kemora::myportal_settings
