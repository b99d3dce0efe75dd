// The page of "/task-detail": one task's stage progress among the board's stages, its project,
// owner, assigned staff and dates, and the "Checklist", "Activity" and "Comments" tabs (empty pages
// for now). Nothing on it changes the task.
#pragma once

#include <QWidget>

namespace kemora::task_detail {

class TaskDetailView : public QWidget {
    Q_OBJECT
public:
    explicit TaskDetailView(QWidget* parent = nullptr);
};

}  // namespace kemora::task_detail
