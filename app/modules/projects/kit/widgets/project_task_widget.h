// The card of one task line: title, priority, the check list's titles, and for a top-level task a
// "Sub Tasks" row whose button adds a sub-task; its sub-tasks follow as cards of their own.
#pragma once

#include "app/data/models/project_model.h"

#include <QFrame>
#include <functional>

namespace kemora::projects_kit {

class ProjectTaskWidget : public QFrame {
    Q_OBJECT
public:
    // `onAddSubTask` is run by the card's add button (a top-level card only): a titled button, or a
    // round "+" on a small window.
    ProjectTaskWidget(const project_model::StageGroupTask& task, bool isChild, std::function<void()> onAddSubTask = {},
                      bool smallWindow = false, QWidget* parent = nullptr);
    bool isChild() const { return m_child; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_child;
};

}  // namespace kemora::projects_kit
