#pragma once

#include "app/modules/crm/kit/controllers/meeting_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// "/meeting": the meeting form's controller, built at its first use.
struct MeetingBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<MeetingController>();
    }
};

}  // namespace kemora
