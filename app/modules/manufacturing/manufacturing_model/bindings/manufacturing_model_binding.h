#pragma once

#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/kit/controllers/production_vouchers_controller.h"
#include "app/modules/manufacturing/kit/views/production_vouchers_view.h"
#include "app/modules/manufacturing/manufacturing_model/controllers/manufacturing_model_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The area and its two lists belong to the route: leaving the area releases all three.
struct ManufacturingModelBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ManufacturingModelController>();
        r.lazyPutIfMissing<ProductionVouchersController>(&manufacturing_kit::newProductionVouchersController);
        r.lazyPutIfMissing<BomController>();
    }
};

}  // namespace kemora
