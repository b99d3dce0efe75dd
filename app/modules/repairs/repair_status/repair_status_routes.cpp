// The statuses page; its side panel opens over it.
#include "app/modules/repairs/repair_status/bindings/repair_status_binding.h"
#include "app/modules/repairs/repair_status/views/repair_status_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_status {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repair-status"),
                   {.bind = [] { RepairStatusBinding::dependencies(); }, .page = [] { return new RepairStatusView; }});
}

}  // namespace kemora::repair_status
