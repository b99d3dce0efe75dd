// The booking form's page, and its way out.
#include "app/modules/point_of_sale/add_bookings/bindings/add_bookings_binding.h"
#include "app/modules/point_of_sale/add_bookings/views/add_bookings_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_bookings {

void registerRoutes(ScreenRoutes& routes) {
    // The binding registers the controller only when it is missing, so one that is still
    // registered keeps its state. The view is wrapped so that leaving can ask first.
    routes.addPage(QStringLiteral("/add-bookings"), {.bind = &AddBookingsBinding::dependencies,
                                                     .page = [] { return askingBeforeLeaving(new AddBookingsView); }});
}

}  // namespace kemora::add_bookings
