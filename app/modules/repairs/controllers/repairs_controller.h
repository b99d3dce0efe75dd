// The repair desk of a back-office session, registered for the whole run at sign-in. Its start
// registers the repair masters for the session, whose loads the start-up checklist follows.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class RepairsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    void onInit() override;
};

}  // namespace kemora
