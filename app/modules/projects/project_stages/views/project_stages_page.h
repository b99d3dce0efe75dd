// The page of "/project-stages": the projects kit's master list over the stages; its rows and "New"
// open the stage form, whose closing reloads the list.
#pragma once

class QWidget;

namespace kemora::project_stages {

QWidget* projectStagesPage();

}  // namespace kemora::project_stages
