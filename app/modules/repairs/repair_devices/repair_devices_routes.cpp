// The devices page.
#include "app/modules/repairs/repair_devices/bindings/repair_devices_binding.h"
#include "app/modules/repairs/repair_devices/views/repair_devices_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_devices {

void registerRoutes(ScreenRoutes& routes) {
    // The binding and the page go in as separate callables, so registering the route creates
    // neither controllers nor a view; that waits until the callables are run.
    routes.addPage(QStringLiteral("/repair-devices"), {.bind = [] { RepairDevicesBinding::dependencies(); },
                                                       .page = [] { return new RepairDevicesView; }});
}

}  // namespace kemora::repair_devices
