// "/repair-quality-check" opened by name carries no job sheet: the screen shows no lines and a
// save is refused by the services (no job sheet id).
#include "app/modules/repair_quality_check/bindings/repair_quality_check_binding.h"
#include "app/modules/repair_quality_check/views/repair_quality_check_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_quality_check {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repair-quality-check"),
                   {.bind = &RepairQualityCheckBinding::dependencies, .page = [] { return repairQualityCheckView(); }});
}

}  // namespace kemora::repair_quality_check
