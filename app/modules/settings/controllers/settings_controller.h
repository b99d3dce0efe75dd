// The settings page; its switches arrive with the settings screens.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class SettingsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
