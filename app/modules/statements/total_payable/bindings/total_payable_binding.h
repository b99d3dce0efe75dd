#pragma once

#include "app/modules/statements/kit/controllers/total_payable_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct TotalPayableBinding {
    static void dependencies() { Registry::instance().lazyPut<TotalPayableController>(); }
};

}  // namespace kemora
