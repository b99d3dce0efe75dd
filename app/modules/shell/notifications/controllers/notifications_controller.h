// Controller of the notifications page: there is no notification source yet, so it holds nothing.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class NotificationsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
