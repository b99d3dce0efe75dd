// The reports menu page.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class ReportsLandingPageController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
