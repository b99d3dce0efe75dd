// The stage group list: the projects' shared master list (project_stages/views), its form one tap away.
#pragma once

class QWidget;

namespace kemora::project_stage_groups {

QWidget* projectStageGroupsView();

}  // namespace kemora::project_stage_groups
