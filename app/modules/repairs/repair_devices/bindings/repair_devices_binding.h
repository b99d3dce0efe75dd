#pragma once

#include "app/modules/repairs/kit/controllers/repair_devices_controller.h"
#include "app/modules/repairs/kit/views/quick_add_forms.h"
#include "app/platform/registry.h"

namespace kemora {

// The devices page's controller, kept while the page is open; the quick-add form's controller
// serves every opener once registered.
struct RepairDevicesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RepairDevicesController>();
        r.lazyPutIfMissing<AddDevicesController>(&repairs_kit::newAddDevicesController);
    }
};

}  // namespace kemora
