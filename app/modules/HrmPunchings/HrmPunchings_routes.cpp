// The punch log: no route of its own; it fills the HRM area's "Punchings" page and its filter panel.
#include "app/modules/HrmPunchings/controllers/hrm_punchings_controller.h"
#include "app/modules/HrmPunchings/views/hrm_punchings_view.h"
#include "app/modules/hrm_landing/views/hrm_landing_views.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::HrmPunchings {

void registerRoutes(ScreenRoutes&) {
    HrmPunchingsController::openFilter = [](HrmPunchingsController* c) { openPunchFilter(c); };
    hrm_landing::punchingsPage = [] { return punchingsPage(); };
}

}  // namespace kemora::HrmPunchings
