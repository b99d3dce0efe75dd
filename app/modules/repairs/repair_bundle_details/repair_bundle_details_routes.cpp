// The bundle details, reached by its route name alone.
#include "app/modules/repairs/repair_bundle_details/bindings/repair_bundle_details_binding.h"
#include "app/modules/repairs/repair_bundle_details/views/repair_bundle_details_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_bundle_details {

void registerRoutes(ScreenRoutes& routes) {
    // Two callables are passed, so no page widget is made here. The view looks its controllers up
    // without registering them, so they have to be registered before .page runs.
    routes.addPage(QStringLiteral("/repair-bundle-details"), {.bind = &RepairBundleDetailsBinding::dependencies,
                                                              .page = [] { return repairBundleDetailsView(); }});
}

}  // namespace kemora::repair_bundle_details
