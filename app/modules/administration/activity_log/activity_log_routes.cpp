// The activity log: a page above the shell, its controller bound with the route.
#include "app/modules/administration/activity_log/bindings/activity_log_binding.h"
#include "app/modules/administration/activity_log/views/activity_log_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::activity_log {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/activity-log"),
                   {.bind = &ActivityLogBinding::dependencies, .page = [] { return new ActivityLogView; }});
}

}  // namespace kemora::activity_log
