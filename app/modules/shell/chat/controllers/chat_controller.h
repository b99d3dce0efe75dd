// Controller of the sample chat screens: they show fixed content, so it holds nothing.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class ChatController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
