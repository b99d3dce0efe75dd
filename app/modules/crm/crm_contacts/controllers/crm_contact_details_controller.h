// The contact detail page's controller: the page shows nothing of the contact yet, so it holds
// nothing; it is where the page's state will live.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class CrmContactDetailsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
