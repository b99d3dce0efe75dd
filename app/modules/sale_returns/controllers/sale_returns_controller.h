// The sale returns page; its list arrives with the sale return screens.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class SaleReturnsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
