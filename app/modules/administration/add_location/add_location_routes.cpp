// The location editor: a page above the shell, its controller bound with the route.
#include "app/modules/administration/add_location/bindings/add_location_binding.h"
#include "app/modules/administration/add_location/views/add_location_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_location {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-location"), {.bind = &AddLocationBinding::dependencies,
                                                     .page = [] { return askingBeforeLeaving(new AddLocationView); }});
}

}  // namespace kemora::add_location
