// The work shifts of the business.
#include "app/modules/hrm/hrm_shifts/bindings/hrm_shifts_binding.h"
#include "app/modules/hrm/hrm_shifts/views/hrm_shifts_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::hrm_shifts {

// The binding goes in as a function to run for the route; the page lambda builds a new
// HrmShiftsView each time it is called.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/hrm-shifts"),
                   {.bind = &HrmShiftsBinding::dependencies, .page = [] { return new HrmShiftsView; }});
}

}  // namespace kemora::hrm_shifts
