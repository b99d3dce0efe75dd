// "/add-lead": the lead form of fixed content; its "Save" does nothing. The controller holds nothing the screen shows.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class AddLeadController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
