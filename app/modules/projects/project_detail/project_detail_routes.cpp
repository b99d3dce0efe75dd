// "/project-detail": opened with [the project's record id] by the projects list and the sale detail.
// The report's preview page and the add-note dialog are installed here.
#include "app/modules/projects/project_detail/bindings/project_detail_binding.h"
#include "app/modules/projects/project_detail/views/project_detail_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::project_detail {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/project-detail"),
                   {.bind = &ProjectDetailBinding::dependencies, .page = [] { return projectDetailView(); }});
}

}  // namespace kemora::project_detail
