// The sample task page's "Add Work Log" dates; nothing reads them yet.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/text_controller.h"

namespace kemora {

class TaskDetailsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    TextController startDateController;
    TextController endDateController;
};

}  // namespace kemora
