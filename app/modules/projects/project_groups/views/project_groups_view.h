// The project groups: a table of name and description with an edit button a row, large and small, behind the "Project
// Management" right.
#pragma once

class QWidget;

namespace kemora::project_groups {

QWidget* projectGroupsView();

}  // namespace kemora::project_groups
