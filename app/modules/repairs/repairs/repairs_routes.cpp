// The repair desk: its landing, and the hooks of its controller filled with the views.
#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/modules/repairs/kit/widgets/print_job_sheet.h"
#include "app/modules/repairs/repairs/bindings/repairs_binding.h"
#include "app/modules/repairs/repairs/views/repairs_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repairs {

using repairs_kit::openPrintJobSheet;

void registerRoutes(ScreenRoutes& routes) {
    RepairsController::confirmDelete = repairs_kit::deleteQuestion();
    RepairsController::openTabsEditor = [](RepairsController* c) { showTabsEditor(c); };
    RepairsController::openPdfPreview = [](const JobSheetModel& jobSheet) { openPrintJobSheet(jobSheet); };
    routes.addPage(QStringLiteral("/repairs"),
                   {.bind = [] { RepairsBinding::dependencies(); }, .page = [] { return new RepairsView; }});
}

}  // namespace kemora::repairs
