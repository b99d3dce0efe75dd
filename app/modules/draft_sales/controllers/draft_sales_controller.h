// The draft sales page; its list arrives with the sales screens.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class DraftSalesController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
