// The bookings list; the booking form ("/add-bookings") is a page of its own.
#include "app/modules/point_of_sale/bookings/bindings/bookings_binding.h"
#include "app/modules/point_of_sale/bookings/views/bookings_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::bookings {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/bookings"),
                   {.bind = &BookingsBinding::dependencies, .page = [] { return new BookingsView; }});
}

}  // namespace kemora::bookings
