#pragma once

#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller is the session's (registered at sign-in); registering again changes nothing.
struct SalesBinding {
    static void dependencies() { Registry::instance().lazyPut<SalesController>(); }
};

}  // namespace kemora
