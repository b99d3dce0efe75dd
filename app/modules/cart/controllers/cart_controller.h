// The sale cart of the session; its lines arrive with the cart screens.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class CartController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
