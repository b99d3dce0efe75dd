#pragma once

#include "app/modules/crm/kit/controllers/meeting_controller.h"
#include "app/modules/crm/kit/widgets/create_meeting_dialog.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// "/meeting": the meeting form's controller, built at its first use, with its dialog (the lead
// detail opens the same dialog through `build`).
struct MeetingBinding {
    static Controller* build() {
        auto* c = new MeetingController;
        c->openDialog = [](MeetingController* shown) { crm_kit::showCreateMeetingDialog(shown); };
        c->closeDialog = [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        };
        return c;
    }
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<MeetingController>(&build);
    }
};

}  // namespace kemora
