// The user-group page stores nothing yet: its controller holds no state that a screen reads.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class AddNewUserGroupController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
