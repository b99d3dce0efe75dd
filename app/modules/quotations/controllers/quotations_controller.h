// The quotations page; its list arrives with the quotation screens.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class QuotationsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
