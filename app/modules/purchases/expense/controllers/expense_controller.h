// The older expense page's form: the focus of its category picker, its amount field and its Cancel.
// The page shows sample rows and stores nothing.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/text_controller.h"

namespace kemora {

class ExpenseController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    FocusNode categoryFocusNode;
    FocusNode amountFocusNode;
    FocusNode cancelFocusNode;
};

}  // namespace kemora
