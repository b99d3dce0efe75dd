// "/leads": the leads list of fixed content (its header row, a sample card on small windows). The controller holds
// nothing the screen shows.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class LeadsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
