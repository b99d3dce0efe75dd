// The expenses page; its list arrives with the expense screens.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class ExpensesController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
