#pragma once

#include "app/modules/sales/kit/controllers/quotations_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct QuotationsBinding {
    static void dependencies() { Registry::instance().lazyPut<QuotationsController>(); }
};

}  // namespace kemora
