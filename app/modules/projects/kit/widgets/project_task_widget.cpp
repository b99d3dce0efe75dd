/*
 * Builds one task's card as a column of child widgets and paints its outline and left strip by
 * hand. The constructor makes a nested card for each child task, so a task tree becomes cards
 * within cards. One flag, fixed at construction, decides the strip's width and colour and whether
 * the add row exists. The task is read only during construction, so changed data needs a new card.
 */
#include "app/modules/projects/kit/widgets/project_task_widget.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace kemora::projects_kit {

namespace {

const QColor kSubTaskEdge = QColor::fromRgba(0xFFF6761A);

int edgeWidth(bool child) {
    return child ? 3 : 6;
}

}  // namespace

ProjectTaskWidget::ProjectTaskWidget(const project_model::StageGroupTask& task, bool isChild,
                                     std::function<void()> onAddSubTask, bool smallWindow, QWidget* parent)
    : QFrame(parent), m_child(isChild) {
    setObjectName(isChild ? QStringLiteral("projectSubTaskCard") : QStringLiteral("projectTaskCard"));
    auto* column = new QVBoxLayout(this);
    // Keeps the content 12 px clear of the painted strip: the left margin is 6 + 12 = 18 for a
    // top-level card and 3 + 12 = 15 for a sub-task.
    column->setContentsMargins(edgeWidth(isChild) + 12, 10, 12, 10);
    column->setSpacing(6);
    auto* title = new CustomText(task.title.value_or(QString()), {.size = 14, .weight = 600});
    title->setObjectName(QStringLiteral("taskTitle"));
    column->addWidget(title);
    auto* priority = new QHBoxLayout;
    priority->addWidget(new CustomText(QStringLiteral("Priority: "), {.size = 12, .color = QColor(Qt::gray)}));
    priority->addWidget(new CustomText(task.priority.value_or(QString()), {.size = 12}), 1);
    column->addLayout(priority);
    // An item without a title still takes its place in the joined text: "A", none, "B" reads
    // "A,,B".
    QStringList checks;
    for (const project_model::CheckList& item : task.checkLists) checks << item.title.value_or(QString());
    auto* checkText = new CustomText(checks.join(QLatin1Char(',')), {.size = 12});
    checkText->setObjectName(QStringLiteral("taskCheckList"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("CheckList"), checkText));
    if (!isChild) {
        auto* subRow = new QHBoxLayout;
        subRow->addWidget(new CustomText(QStringLiteral("Sub Tasks: "), {.size = 12, .color = QColor(Qt::gray)}), 1);
        QWidget* add = nullptr;
        if (smallWindow)
            add = new RoundedIconButtonMobile(IconKind::add, ThemeHelper::primaryColor(), Qt::white, onAddSubTask,
                                              QStringLiteral("Add Sub Task"), 16);
        else
            add = new IconButtonV2({.bgColor = Qt::transparent,
                                    .onTap = onAddSubTask,
                                    .title = QStringLiteral("Add Sub Task"),
                                    .icon = IconKind::add,
                                    .gap = 6,
                                    .showBorder = true});
        add->setObjectName(QStringLiteral("addSubTaskButton"));
        subRow->addWidget(add);
        column->addLayout(subRow);
    }
    // Sub-tasks that a sub-task already has are shown too, one level further in.
    for (const project_model::StageGroupTask& child : task.childTasks) {
        auto* holder = new QHBoxLayout;
        holder->setContentsMargins(12, 0, 12, 0);
        // No callback is passed on, since a child card has no add button. The recursion ends at a
        // task without child tasks.
        holder->addWidget(new ProjectTaskWidget(child, true));
        column->addLayout(holder);
    }
}

void ProjectTaskWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1 px pen on whole pixels; on the bare rect half of the line
    // would fall outside the widget and be clipped.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(128, 128, 128, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(m_child ? kSubTaskEdge : ThemeHelper::primaryColor());
    // Painted after the outline so that the strip covers its left side.
    p.drawRoundedRect(QRectF(0, 0, edgeWidth(m_child), height()), 3, 3);
}

}  // namespace kemora::projects_kit
