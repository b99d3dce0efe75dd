// The staff portal's landing page.
#include "app/modules/hrm/hrm_myportal_landing/bindings/hrm_myportal_landing_binding.h"
#include "app/modules/hrm/hrm_myportal_landing/views/hrm_myportal_landing_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::hrm_myportal_landing {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/hrm-myportal-landing"), {.bind = &HrmMyportalLandingBinding::dependencies,
                                                             .page = [] { return new HrmMyportalLandingView; }});
}

}  // namespace kemora::hrm_myportal_landing
