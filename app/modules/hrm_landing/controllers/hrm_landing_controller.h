// The HRM landing page of a back-office session; its state arrives with the HRM screens.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class HrmLandingController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
