/*
 * Registers the page's controller lazily, and only when none is there yet, with the hook that
 * opens the dialog already set, so the controller's header needs no include of the view.
 */
#pragma once

#include "app/modules/hrm/leave_requests/controllers/leave_requests_controller.h"
#include "app/modules/hrm/leave_requests/views/leave_requests_view.h"
#include "app/platform/registry.h"

namespace kemora {

struct LeaveRequestsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<LeaveRequestsController>([] {
            auto* c = new LeaveRequestsController;
            c->openNewLeaveForm = [](LeaveRequestsController* page, bool compact) {
                leave_requests::showNewLeaveDialog(page, compact);
            };
            return c;
        });
    }
};

}  // namespace kemora
