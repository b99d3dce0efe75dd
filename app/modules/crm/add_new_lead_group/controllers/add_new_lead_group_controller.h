// "/add-new-lead-group": the lead group form of fixed content; its "Save" does nothing. The controller holds nothing
// the screen shows.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class AddNewLeadGroupController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
