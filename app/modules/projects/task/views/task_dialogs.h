// The task area's side dialogs: "Manage Stages", the task editor and the task-group panel. Only their own buttons close
// them (a click beside them and Escape do nothing), so no entry is lost by a slip.
#pragma once

namespace kemora {
class TaskController;
class AddTaskItemController;
}  // namespace kemora

namespace kemora::task {

void showStagePanel(TaskController* c);
void showTaskEditor(AddTaskItemController* c);
// "Add Task Group" / "Edit Task Group": "Name" and "Percentage %", both required.
void showTaskGroupPanel(TaskController* c);
void closeTopDialog();

}  // namespace kemora::task
