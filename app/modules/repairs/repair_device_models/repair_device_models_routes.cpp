// The device models page with its panels.
#include "app/modules/repairs/repair_device_models/bindings/repair_device_models_binding.h"
#include "app/modules/repairs/repair_device_models/views/repair_device_models_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_device_models {

// Ties the "/repair-device-models" path to two callbacks: bind puts the page's controllers in the
// registry, and page builds a new view, with no parent, at each call.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repair-device-models"), {.bind = [] { RepairDeviceModelsBinding::dependencies(); },
                                                             .page = [] { return new RepairDeviceModelsView; }});
}

}  // namespace kemora::repair_device_models
