#pragma once

#include "app/modules/sales/kit/controllers/sale_returns_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct SaleReturnsBinding {
    static void dependencies() { Registry::instance().lazyPut<SaleReturnsController>(); }
};

}  // namespace kemora
