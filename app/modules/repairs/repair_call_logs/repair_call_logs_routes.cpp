/*
 * Ties "/repair-call-logs" to the binding that registers its controller and to the function that
 * builds its page; both go in as callables, so neither runs here.
 */
#include "app/modules/repairs/repair_call_logs/bindings/repair_call_logs_binding.h"
#include "app/modules/repairs/repair_call_logs/views/repair_call_logs_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_call_logs {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repair-call-logs"),
                   {.bind = &RepairCallLogsBinding::dependencies, .page = [] { return repairCallLogsView(); }});
}

}  // namespace kemora::repair_call_logs
