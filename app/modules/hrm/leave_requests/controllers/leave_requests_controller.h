// "/leave-requests": a sample page. Its one state is the new-leave dialog's date, kept for the
// page's life so that a date typed once is there when the dialog opens again. Nothing is sent.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/text_controller.h"

#include <functional>

namespace kemora {

class LeaveRequestsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    TextController leaveDateText;

    void showNewLeaveForm(bool compact) {
        Q_ASSERT(openNewLeaveForm);
        if (openNewLeaveForm) openNewLeaveForm(this, compact);
    }
    // The "New Leave Request" dialog, set by the binding.
    std::function<void(LeaveRequestsController*, bool compact)> openNewLeaveForm;
};

}  // namespace kemora
