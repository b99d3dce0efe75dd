// The print dispatch of the session, kept across sign-outs; its jobs arrive with the printing screens.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class PrintInvoiceControllerV2 : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
