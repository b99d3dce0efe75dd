// The projects list: the grid of one server page with its pager on large and medium windows, cards on
// small ones; the filter panel (search, status, priority) and the deletion's question.
#pragma once

#include <QWidget>

namespace kemora {
class ProjectsViewController;
}

namespace kemora::projects_kit {

// The list behind its gate ("View All Projects"; the refusal page has no back arrow). `topLevel`:
// the route's page, with a way back; else the "Projects" page of the projects area.
QWidget* projectsView(bool topLevel);
void openProjectsFilter(ProjectsViewController* controller);

}  // namespace kemora::projects_kit
