// The page of "/task-details": a sample layout of a task page (client, task facts, check steps,
// description, work logs, task logs) with fixed texts. It loads and saves nothing; only "Add" opens
// the "Add Work Log" dialogue, whose "Save" does nothing yet.
#pragma once

#include <QWidget>

namespace kemora::task_details {

class TaskDetailsView : public QWidget {
    Q_OBJECT
public:
    explicit TaskDetailsView(QWidget* parent = nullptr);
};

}  // namespace kemora::task_details
