// The manufacturing area: which of its two lists is shown. Opening the area loads both lists.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

namespace kemora {

class ManufacturingModelController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    enum Tab { vouchers = 0, boms = 1 };
    // Every opening starts on the vouchers.
    Rx<int> tabIndex{vouchers};

    void onInit() override;
};

}  // namespace kemora
