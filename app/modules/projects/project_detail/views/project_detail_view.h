// "/project-detail": one project behind the "View Project Reports" permission, the large layout
// from 768 wide, the small below.
#pragma once

class QWidget;

namespace kemora::project_detail {

QWidget* projectDetailView();

}  // namespace kemora::project_detail
