// "/add-new-client-log-activity": the client log form of fixed content; its "Save" does nothing. The controller holds
// nothing the screen shows.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/text_controller.h"

namespace kemora {

class AddNewClientLogActivityController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    TextController dateController;  // the form's "Select date" field
};

}  // namespace kemora
