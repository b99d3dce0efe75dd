// The page of "/task": the task area's top bar, its sections ("Dashboard", "Task", "Group",
// "Settings") in a side menu from 768 wide or a bottom bar below, the section's page under the
// loading overlay while the controller loads.
#pragma once

#include <QWidget>

namespace kemora {
class TaskController;
}

namespace kemora::task {

class TaskView : public QWidget {
    Q_OBJECT
public:
    explicit TaskView(QWidget* parent = nullptr);
};

// The large top bar: "Task", the search box (not in use yet), "Add Task" and the account button.
QWidget* taskAppBarLargeScreen(QWidget* context);
// The task home's large layout: "Tasks", the board/table switch and "Manage Stages" over the board,
// or over the task table and its pager.
QWidget* taskHomeLarge(TaskController* c, QWidget* parent);
QWidget* taskTableView(TaskController* c, QWidget* parent);

}  // namespace kemora::task
