// "/projects-view": the projects list standing alone, with a way back.
#pragma once

class QWidget;

namespace kemora::projects_view {

QWidget* projectsViewPage();

}  // namespace kemora::projects_view
