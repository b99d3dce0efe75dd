#include "app/modules/manufacturing/manufacturing_model/controllers/manufacturing_model_controller.h"

#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/kit/controllers/production_vouchers_controller.h"
#include "app/platform/registry.h"

namespace kemora {

void ManufacturingModelController::onInit() {
    // Both lists are built now (their loads start), whichever tab is shown; the binding registered them.
    Registry& r = Registry::instance();
    r.find<ProductionVouchersController>();
    r.find<BomController>();
}

}  // namespace kemora
