// Controller of a placeholder page: no state, only the base life cycle.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class HomeController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
