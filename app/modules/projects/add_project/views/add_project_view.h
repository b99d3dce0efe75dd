// The project form's page: large layout from 768 wide (with the stages), small below.
#pragma once

class QWidget;

namespace kemora {
class AddProjectController;
}

namespace kemora::add_project {

QWidget* addProjectView(AddProjectController* controller);

}  // namespace kemora::add_project
