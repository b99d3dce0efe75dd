#pragma once

#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/repairs/add_job_sheet/views/accessory_entry_dialog.h"
#include "app/modules/repairs/add_job_sheet/views/add_job_sheet_view.h"
#include "app/modules/repairs/kit/controllers/add_job_sheet_controller.h"
#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// A fresh intake each time the route opens; it goes with the route. Its hooks are the views: leaving
// the page, the job card print dialog, the question before a picture goes, the picture sources and
// the accessory form.
struct AddJobSheetBinding {
    static void dependencies() {
        Registry::instance().lazyPut<AddJobSheetController>([] {
            auto* c = new AddJobSheetController;
            c->closePage = [] {
                if (Navigator* nav = Navigator::instance()) nav->back();
            };
            c->openPrintDialog = [](const JobSheetModel& saved) { documents_kit::printJobCardPdfHandler(saved); };
            c->confirmRemove = repairs_kit::deleteQuestion();
            c->openSourceSheet = [](AddJobSheetController* form) { add_job_sheet::showPictureSources(form); };
            c->editAccessory = &add_job_sheet::accessoryEntryDialog;
            return c;
        });
    }
};

}  // namespace kemora
