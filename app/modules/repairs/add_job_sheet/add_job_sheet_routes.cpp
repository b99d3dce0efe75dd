// The job sheet intake, and its controller's hooks filled with the views: leaving the page, the job
// card print dialog, the question before a picture goes, the picture sources and the accessory form.
#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/repairs/add_job_sheet/bindings/add_job_sheet_binding.h"
#include "app/modules/repairs/add_job_sheet/views/accessory_entry_dialog.h"
#include "app/modules/repairs/add_job_sheet/views/add_job_sheet_view.h"
#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_job_sheet {

void registerRoutes(ScreenRoutes& routes) {
    AddJobSheetController::closePage = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    AddJobSheetController::openPrintDialog = [](const JobSheetModel& saved) {
        documents_kit::printJobCardPdfHandler(saved);
    };
    AddJobSheetController::confirmRemove = repairs_kit::deleteQuestion();
    AddJobSheetController::openSourceSheet = [](AddJobSheetController* c) { showPictureSources(c); };
    AddJobSheetController::editAccessory = &accessoryEntryDialog;
    routes.addPage(QStringLiteral("/add-job-sheet"),
                   {.bind = &AddJobSheetBinding::dependencies, .page = [] { return addJobSheetView(); }});
}

}  // namespace kemora::add_job_sheet
