// The job sheet intake; its binding hands the controller its views.
#include "app/modules/repairs/add_job_sheet/bindings/add_job_sheet_binding.h"
#include "app/modules/repairs/add_job_sheet/views/add_job_sheet_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_job_sheet {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-job-sheet"),
                   {.bind = &AddJobSheetBinding::dependencies, .page = [] { return addJobSheetView(); }});
}

}  // namespace kemora::add_job_sheet
