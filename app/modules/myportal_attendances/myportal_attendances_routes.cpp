// The portal's attendance page by name (the portal shows it in its shell).
#include "app/modules/myportal_attendances/bindings/myportal_attendances_binding.h"
#include "app/modules/myportal_attendances/views/myportal_attendances_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::myportal_attendances {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/myportal-attendances"),
                   {.bind = &MyportalAttendancesBinding::dependencies, .page = [] { return new MyportalAttendancesView; }});
}

}  // namespace kemora::myportal_attendances
