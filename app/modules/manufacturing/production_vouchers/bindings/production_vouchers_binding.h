#pragma once

#include "app/modules/manufacturing/kit/controllers/production_vouchers_controller.h"
#include "app/modules/manufacturing/kit/views/production_vouchers_view.h"
#include "app/platform/registry.h"

namespace kemora {

// "/production-vouchers" alone; the manufacturing landing registers its own list.
struct ProductionVouchersBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProductionVouchersController>(&manufacturing_kit::newProductionVouchersController);
    }
};

}  // namespace kemora
