// The client form keeps nothing: its controller holds no state.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class AddNewClientController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
