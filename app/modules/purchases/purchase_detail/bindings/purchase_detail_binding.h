#pragma once

#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The detail's controller lives with its route: each opening loads its own document.
struct PurchaseDetailBinding {
    static void dependencies() { Registry::instance().lazyPut<PurchaseDetailController>(); }
};

}  // namespace kemora
