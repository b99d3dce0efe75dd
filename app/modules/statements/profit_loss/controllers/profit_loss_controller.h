// The first profit and loss page ("/profit-loss"): a titled, empty page; it loads nothing.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class ProfitLossController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
