// The sample new-team form; it keeps no state and sends nothing.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class AddNewTeamController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
