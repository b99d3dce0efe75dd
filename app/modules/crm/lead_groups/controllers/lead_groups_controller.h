// "/lead-groups": the lead groups list of fixed content (its header row). The controller holds nothing the screen
// shows.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class LeadGroupsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
