#pragma once

#include "app/modules/repairs/kit/controllers/repair_device_models_controller.h"
#include "app/modules/repairs/kit/views/quick_add_forms.h"
#include "app/platform/registry.h"

namespace kemora {

// The models page's controller, kept while the page is open; the quick-add form's controller
// serves every opener once registered.
struct RepairDeviceModelsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RepairDeviceModelsController>();
        r.lazyPutIfMissing<AddModelController>(&repairs_kit::newAddModelController);
    }
};

}  // namespace kemora
