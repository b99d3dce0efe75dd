#pragma once

#include "app/modules/sales/kit/controllers/sale_detail_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The detail's controller lives with its route: each opening loads its own record.
struct SaleDetailBinding {
    static void dependencies() { Registry::instance().lazyPut<SaleDetailController>(); }
};

}  // namespace kemora
