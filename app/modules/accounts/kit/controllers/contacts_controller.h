// The session's contacts controller: the name typed so far in a customer or supplier picker, which
// the account dialog opened from that picker starts with.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/text_controller.h"

namespace kemora {

class ContactsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    TextController newContactNameController;
};

}  // namespace kemora
