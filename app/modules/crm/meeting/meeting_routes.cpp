// "/meeting" and the hooks through which the meeting controller opens and closes its dialog.
#include "app/modules/crm/kit/widgets/create_meeting_dialog.h"
#include "app/modules/crm/meeting/bindings/meeting_binding.h"
#include "app/modules/crm/meeting/views/meeting_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::meeting {

void registerRoutes(ScreenRoutes& routes) {
    MeetingController::openDialog = [](MeetingController* c) { crm_kit::showCreateMeetingDialog(c); };
    MeetingController::closeDialog = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    routes.addPage(QStringLiteral("/meeting"),
                   {.bind = &MeetingBinding::dependencies, .page = [] { return new MeetingView; }});
}

}  // namespace kemora::meeting
