// The portal's attendance page by name (the portal shows it in its shell).
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/modules/hrm/myportal_attendances/bindings/myportal_attendances_binding.h"
#include "app/modules/hrm/myportal_attendances/views/myportal_attendances_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

namespace kemora::myportal_attendances {

void registerRoutes(ScreenRoutes& routes) {
    HrmHooks::installed.portalAttendancesPage = [](QWidget* parent) { return new MyportalAttendancesView(parent); };
    routes.addPage(QStringLiteral("/myportal-attendances"),
                   {.bind = &MyportalAttendancesBinding::dependencies, .page = [] {
                        // Opened by name, above the shell: a bar with the way back around the portal's page.
                        PageScaffold page = makePageScaffold(QStringLiteral("Attendance"));
                        page.body->setContentsMargins(0, 0, 0, 0);
                        page.body->addWidget(new MyportalAttendancesView(page.page), 1);
                        return page.page;
                    }});
}

}  // namespace kemora::myportal_attendances
