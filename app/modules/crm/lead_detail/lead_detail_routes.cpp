// "/lead-detail" and the hooks through which the call log and note controllers open and close
// their dialogs.
#include "app/modules/crm/lead_detail/bindings/lead_detail_binding.h"
#include "app/modules/crm/lead_detail/controllers/crm_call_log_controller.h"
#include "app/modules/crm/lead_detail/controllers/crm_note_controller.h"
#include "app/modules/crm/lead_detail/views/lead_detail_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::lead_detail {

void registerRoutes(ScreenRoutes& routes) {
    const auto back = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    CrmCallLogController::openDialog = &showAddCallLogDialog;
    CrmCallLogController::closeDialog = back;
    CrmNoteController::openDialog = &showAddNoteDialog;
    CrmNoteController::closeDialog = back;
    routes.addPage(QStringLiteral("/lead-detail"),
                   {.bind = &LeadDetailBinding::dependencies, .page = [] { return new LeadDetailView; }});
}

}  // namespace kemora::lead_detail
