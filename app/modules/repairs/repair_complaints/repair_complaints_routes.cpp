// The complaints master page; its dialog opens over it.
#include "app/modules/repairs/repair_complaints/bindings/repair_complaints_binding.h"
#include "app/modules/repairs/repair_complaints/views/repair_complaints_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_complaints {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repair-complaints"), {.bind = [] { RepairComplaintsBinding::dependencies(); },
                                                          .page = [] { return new RepairComplaintsView; }});
}

}  // namespace kemora::repair_complaints
