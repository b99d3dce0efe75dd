// The masters page is a placeholder; its controller holds nothing.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class MastersController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
