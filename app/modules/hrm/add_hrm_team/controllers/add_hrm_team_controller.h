// The new-team placeholder page; it keeps no state.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class AddHrmTeamController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
