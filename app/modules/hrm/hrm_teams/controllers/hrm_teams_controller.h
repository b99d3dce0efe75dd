// The HRM teams of a back-office session; the list arrives with the HRM screens.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class HrmTeamsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
