// The project stage form: the shared name-and-description form (cost_categories/views); leaving it with typed text asks
// first.
#pragma once

class QWidget;

namespace kemora::add_project_stage {

QWidget* addProjectStageView();

}  // namespace kemora::add_project_stage
