// The projects list standing alone (the projects area shows it as its "Projects" page too).
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/modules/projects/projects_view/bindings/projects_view_binding.h"
#include "app/modules/projects/projects_view/views/projects_view_view.h"
#include "app/platform/ui/screen_routes.h"

#include <QVBoxLayout>

namespace kemora::projects_view {

void registerRoutes(ScreenRoutes& routes) {
    installHooks();
    ProjectsViewController::areaPage = [] { return projectsView(false); };
    routes.addPage(QStringLiteral("/projects-view"), {.bind = &ProjectsViewBinding::dependencies, .page = [] {
                                                          auto* page = new QWidget;
                                                          page->setAutoFillBackground(true);
                                                          auto* column = new QVBoxLayout(page);
                                                          column->setContentsMargins(0, 0, 0, 0);
                                                          column->addWidget(projectsView(true));
                                                          return page;
                                                      }});
}

}  // namespace kemora::projects_view
