// The projects area, opened over the shell.
#include "app/modules/projects/project_landing/bindings/project_landing_binding.h"
#include "app/modules/projects/project_landing/views/project_landing_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::project_landing {

void registerRoutes(ScreenRoutes& routes) {
    // The binding only fills a gap: when sign-in has already registered the controller it is kept,
    // so the area opens again on the page last chosen in this session.
    routes.addPage(QStringLiteral("/project-landing"), {.bind = &ProjectLandingBinding::dependencies, .page = [] {
                                                            return static_cast<QWidget*>(new ProjectLandingView);
                                                        }});
}

}  // namespace kemora::project_landing
