// The second staff-entry placeholder page; it keeps no state.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class AddHrmUserController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
