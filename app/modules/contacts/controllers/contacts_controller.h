// The session's contacts list controller; its list arrives with the contacts screens.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class ContactsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
