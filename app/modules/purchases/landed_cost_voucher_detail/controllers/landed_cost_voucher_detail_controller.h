// The landed cost voucher's own page holds nothing yet: the voucher is read in its form.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class LandedCostVoucherDetailController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
