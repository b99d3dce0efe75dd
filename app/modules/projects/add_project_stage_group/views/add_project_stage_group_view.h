// The stage-group form's page: large layout from 768 wide, small below.
#pragma once

class QWidget;

namespace kemora {
class AddProjectStageGroupController;
}

namespace kemora::add_project_stage_group {

QWidget* addProjectStageGroupView(AddProjectStageGroupController* controller);

}  // namespace kemora::add_project_stage_group
