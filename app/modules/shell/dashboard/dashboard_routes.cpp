// The dashboard, as a page of its own and as the shell's first page; opening the shell's page reloads
// the figures (its controller is the session's, registered by the initial services).
#include "app/modules/shell/dashboard/bindings/dashboard_binding.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/modules/shell/dashboard/views/dashboard_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::dashboard {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/dashboard"),
                   {.bind = &DashboardBinding::dependencies, .page = [] { return new DashboardView; }});
    routes.addInShellPage(
        QStringLiteral("/dashboard"),
        {.open = [] { lookUpAndStart<DashboardController>([](auto* c) { fire(c->getDashboardData()); }); },
         .page = [] { return new DashboardView; }});
}

}  // namespace kemora::dashboard
