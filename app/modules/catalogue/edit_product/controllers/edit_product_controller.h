// The product editing page is empty (products are edited in the product form); its controller
// holds nothing.
#pragma once

#include "app/platform/controller.h"

namespace kemora {

class EditProductController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};

}  // namespace kemora
