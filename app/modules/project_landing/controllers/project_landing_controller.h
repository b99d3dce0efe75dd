// The projects area of a back-office session; its lists arrive with the project screens.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class ProjectLandingController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
