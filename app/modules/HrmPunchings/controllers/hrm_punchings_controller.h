// The punch log of the HRM area, registered for the back-office session when the HRM landing
// starts (and removed with the session). It holds no data yet: the punch log screen fills it.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class HrmPunchingsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
