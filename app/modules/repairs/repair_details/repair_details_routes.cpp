// "/repair-details": opened with [the job sheet's id] by the desk's cards, the repair report and a
// sale made from a job sheet.
#include "app/modules/repairs/repair_details/bindings/repair_details_binding.h"
#include "app/modules/repairs/repair_details/views/repair_details_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_details {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repair-details"),
                   {.bind = &RepairDetailsBinding::dependencies, .page = [] { return repairDetailsView(); }});
}

}  // namespace kemora::repair_details
