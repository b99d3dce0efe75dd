#pragma once

#include "app/modules/repairs/kit/controllers/jobsheet_actions_controller.h"
#include "app/modules/repairs/kit/controllers/repair_device_models_controller.h"
#include "app/modules/repairs/kit/controllers/repair_devices_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/views/quick_add_forms.h"
#include "app/platform/registry.h"

namespace kemora {

// The repair desk: the status and servicer actions, the quick-add forms, and the desk's controller
// (the session's when sign-in registered one).
struct RepairsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<JobsheetActionsController>();
        r.lazyPutIfMissing<AddModelController>(&repairs_kit::newAddModelController);
        r.lazyPutIfMissing<AddDevicesController>(&repairs_kit::newAddDevicesController);
        r.lazyPutIfMissing<RepairsController>(Scope::Session);
    }
};

}  // namespace kemora
