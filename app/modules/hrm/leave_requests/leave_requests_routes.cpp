// "/leave-requests": the sample leave-request page and its dialog, reached by its name only.
#include "app/modules/hrm/leave_requests/bindings/leave_requests_binding.h"
#include "app/modules/hrm/leave_requests/views/leave_requests_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::leave_requests {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/leave-requests"),
                   {.bind = &LeaveRequestsBinding::dependencies, .page = [] { return new LeaveRequestsView; }});
}

}  // namespace kemora::leave_requests
