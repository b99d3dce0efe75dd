// One staff member's details, opened with [the staff member's "_id"].
#include "app/modules/hrm/staff_details/bindings/staff_details_binding.h"
#include "app/modules/hrm/staff_details/views/staff_details_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::staff_details {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/staff-details"),
                   {.bind = &StaffDetailsBinding::dependencies, .page = [] { return new StaffDetailsView; }});
}

}  // namespace kemora::staff_details
