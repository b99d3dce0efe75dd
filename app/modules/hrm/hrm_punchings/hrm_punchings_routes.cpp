// The punch log: no route of its own (the HRM area shows its page through HrmHooks).
#include "app/modules/hrm/hrm_punchings/views/hrm_punchings_view.h"
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::hrm_punchings {

void registerRoutes(ScreenRoutes&) {
    HrmHooks::installed.punchingsPage = [] { return punchingsPage(); };
}

}  // namespace kemora::hrm_punchings
