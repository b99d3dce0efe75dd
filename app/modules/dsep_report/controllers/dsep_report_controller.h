// The DSEP report; its figures arrive with the report screens.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class DsepReportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
