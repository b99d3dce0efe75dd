// The pages this module adds to the routes.
#include "app/modules/dashboard/bindings/dashboard_binding.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/views/dashboard_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::dashboard {

// The one path is added twice. As a page it has a bind step; as an in-shell page it has an open
// step instead, which looks up the controller and starts getDashboardData() without awaiting it.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/dashboard"), {.bind = &DashboardBinding::dependencies, .page = [] { return new DashboardView; }});
    routes.addInShellPage(QStringLiteral("/dashboard"),
                          {.open = [] { lookUpAndStart<DashboardController>([](auto* c) { fire(c->getDashboardData()); }); },
                           .page = [] { return new DashboardView; }});
}

}  // namespace kemora::dashboard
