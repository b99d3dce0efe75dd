// The locations list; the location form ("/add-location") is a page of its own.
#include "app/modules/administration/my_locations/bindings/my_locations_binding.h"
#include "app/modules/administration/my_locations/views/my_locations_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::my_locations {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/my-locations"),
                   {.bind = &MyLocationsBinding::dependencies, .page = [] { return new MyLocationsView; }});
}

}  // namespace kemora::my_locations
