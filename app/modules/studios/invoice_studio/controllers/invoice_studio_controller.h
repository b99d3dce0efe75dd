// The studio page's own state: which preview tab is shown.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

namespace kemora {

class InvoiceStudioController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    Rx<int> tabIndex{0};  // 0 "PDF", 1 "Edit"
};

}  // namespace kemora
