// The task-line page (large and small layouts) and the task dialog, over the registered
// AddProjectTaskLineController.
#pragma once

#include <QCoro/QCoroTask>
#include <QVariant>
#include <optional>

class QWidget;

namespace kemora {
class AddProjectTaskLineController;
}

namespace kemora::projects_kit {

// Pushes the page with a fresh controller; completes with the value it was closed with.
QCoro::Task<std::optional<QVariant>> openTaskLinePage();
// Opens the task dialog on the right edge; completes with the saved task or nothing.
QCoro::Task<std::optional<QVariant>> openTaskDialog(AddProjectTaskLineController* controller);
QWidget* addTaskLineView(AddProjectTaskLineController* controller);
QWidget* taskDialogBody(AddProjectTaskLineController* controller);

}  // namespace kemora::projects_kit
