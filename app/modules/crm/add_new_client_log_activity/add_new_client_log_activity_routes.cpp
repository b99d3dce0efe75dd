// "/add-new-client-log-activity".
#include "app/modules/crm/add_new_client_log_activity/bindings/add_new_client_log_activity_binding.h"
#include "app/modules/crm/add_new_client_log_activity/views/add_new_client_log_activity_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_new_client_log_activity {

// Pairs the path with the binding that registers the controller and with a page built on demand.
// Unlike the plain lead form, this view looks its controller up, and it goes through
// askingBeforeLeaving as well.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-new-client-log-activity"),
                   {.bind = &AddNewClientLogActivityBinding::dependencies,
                    .page = [] { return askingBeforeLeaving(new AddNewClientLogActivityView); }});
}

}  // namespace kemora::add_new_client_log_activity
