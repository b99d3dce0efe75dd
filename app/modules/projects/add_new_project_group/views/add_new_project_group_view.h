// The project group form: the shared name-and-description form (cost_categories/views); leaving it with typed text asks
// first.
#pragma once

class QWidget;

namespace kemora::add_new_project_group {

QWidget* addNewProjectGroupView();

}  // namespace kemora::add_new_project_group
