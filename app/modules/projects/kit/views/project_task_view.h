// The page of a project's "Task" tab: sample task cards until the project's tasks are kept. Each
// card shows "Task Name", "Status:  Start" and a ring filled to 90 %.
#pragma once

#include <QScrollArea>
#include <QWidget>

namespace kemora::projects_kit {

// A ring in the primary colour filled clockwise from the top to `percent`, the figure in its
// centre, on a round shadowed ground.
class TaskProgressRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int radius = 25;
    static constexpr int lineWidth = 8;

    explicit TaskProgressRing(double percent, QWidget* parent = nullptr);
    double percent() const { return m_percent; }
    // The ring's centre in the widget.
    QPointF centre() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_percent;
};

class ProjectTaskView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int sampleTasks = 20;

    explicit ProjectTaskView(QWidget* parent = nullptr);
};

}  // namespace kemora::projects_kit
