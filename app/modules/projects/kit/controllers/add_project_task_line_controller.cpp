/*
 * Builds one task at a time in `task` and the text fields, and collects the finished ones in
 * `taskLines`. Both add handlers wait on addTaskDialog, and the dialog's "Save" runs
 * saveDialogHandler, which checks the fields, closes the dialog with the task as a QVariant and so
 * lets the waiting handler go on. The same fields serve the next task, so they are reset after a
 * save as well as after a cancel.
 */
#include "app/modules/projects/kit/controllers/add_project_task_line_controller.h"

#include <QPointer>
#include <cmath>

namespace kemora {

namespace {

std::optional<double> completionValue(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

StageGroupTask emptyTask() {
    return StageGroupTask{};
}

}  // namespace

// A page closed without a value, or with one of another type, counts as cancelled. An empty list
// that was saved still comes back as a list, not as nothing.
QCoro::Task<std::optional<TaskLines>> AddProjectTaskLineController::taskLinesPage(PageOpener openPage) {
    Q_ASSERT(openPage);
    if (!openPage) co_return std::nullopt;
    const std::optional<QVariant> result = co_await openPage();
    if (!result || !result->canConvert<TaskLines>()) co_return std::nullopt;
    co_return result->value<TaskLines>();
}

QCoro::Task<std::optional<StageGroupTask>> AddProjectTaskLineController::addTaskDialog() {
    Q_ASSERT(openDialog);
    if (!openDialog) co_return std::nullopt;
    // The page, and this controller with it, can go while the dialog is open, so members are
    // touched after the wait only through this pointer.
    QPointer<AddProjectTaskLineController> self(this);
    const std::optional<QVariant> result = co_await openDialog(this);
    if (!result || !result->canConvert<StageGroupTask>()) {
        // A cancelled dialog leaves nothing behind for the next one.
        if (self) taskResetHandler();
        co_return std::nullopt;
    }
    // No reset is needed here: saveDialogHandler has already emptied the fields before it closed
    // the dialog.
    co_return result->value<StageGroupTask>();
}

QCoro::Task<> AddProjectTaskLineController::addTaskHandler() {
    QPointer<AddProjectTaskLineController> self(this);
    const std::optional<StageGroupTask> added = co_await addTaskDialog();
    if (self && added) taskLines.append(*added);
}

QCoro::Task<> AddProjectTaskLineController::addSubTaskHandler(int index) {
    QPointer<AddProjectTaskLineController> self(this);
    const std::optional<StageGroupTask> added = co_await addTaskDialog();
    // The index is checked after the wait because the list may have changed while the dialog was
    // open.
    if (!self || !added || index < 0 || index >= taskLines.size()) co_return;
    // The parent is changed as a copy and put back whole with replace, so the change goes through
    // the list itself.
    StageGroupTask parent = taskLines.value().at(index);
    parent.childTasks.append(*added);
    taskLines.replace(index, parent);
}

void AddProjectTaskLineController::addCheckListHandler() {
    const QString title = checkListText.text.value();
    if (title.isEmpty()) return;
    task.update([&title](StageGroupTask& t) {
        project_model::CheckList item;
        item.title = title;
        item.isCompleted = false;
        t.checkLists.append(item);
    });
    checkListText.clear();
}

void AddProjectTaskLineController::setCheckListCompleted(int index, bool completed) {
    if (index < 0 || index >= task.value().checkLists.size()) return;
    task.update([&](StageGroupTask& t) { t.checkLists[index].isCompleted = completed; });
}

// A title may be emptied here; such a row stays in the dialog and is dropped by saveDialogHandler.
void AddProjectTaskLineController::setCheckListTitle(int index, const QString& title) {
    if (index < 0 || index >= task.value().checkLists.size()) return;
    // Typing keeps the row's field; the dialog redraws only on added items and ticks.
    StageGroupTask t = task.value();
    t.checkLists[index].title = title;
    task.set(t);
}

void AddProjectTaskLineController::setPriority(const QString& priority) {
    StageGroupTask t = task.value();
    // An empty choice is stored as unset, which priorityProblem reports.
    t.priority = priority.isEmpty() ? std::nullopt : std::optional<QString>(priority);
    task.set(t);
}

void AddProjectTaskLineController::taskResetHandler() {
    task.update([](StageGroupTask& t) { t = emptyTask(); });
    titleText.clear();
    completionText.clear();
    descriptionText.clear();
    checkListText.clear();
}

QString AddProjectTaskLineController::titleProblem() const {
    return titleText.text.value().isEmpty() ? QStringLiteral("This field can't be empty") : QString();
}

// Blank text is reported before the number is tried: "  " asks for a value, "abc" asks for a
// number, "40" gives no problem.
QString AddProjectTaskLineController::completionProblem() const {
    const QString text = completionText.text.value();
    if (text.trimmed().isEmpty()) return QStringLiteral("This field can't be empty");
    // A completion that is no number is refused rather than saved unset.
    if (!completionValue(text)) return QStringLiteral("Enter a number");
    return {};
}

QString AddProjectTaskLineController::priorityProblem() const {
    return task.value().priority.value_or(QString()).isEmpty() ? QStringLiteral("field required") : QString();
}

QString AddProjectTaskLineController::saveDialogHandler() {
    for (const QString& problem : {titleProblem(), completionProblem(), priorityProblem()})
        if (!problem.isEmpty()) return problem;
    // The copy is taken before taskResetHandler empties `task` and the texts.
    StageGroupTask saved = task.value();
    saved.title = titleText.text.value();
    // completionProblem has passed by now, so this holds a value.
    saved.completionPercentage = completionValue(completionText.text.value());
    const QString description = descriptionText.text.value();
    saved.description = description;
    // Check items whose title was emptied again carry nothing.
    QList<project_model::CheckList> items;
    for (const project_model::CheckList& item : saved.checkLists)
        if (!item.title.value_or(QString()).isEmpty()) items.append(item);
    saved.checkLists = items;
    // The reset comes before the close, so nothing of this controller is touched once the waiting
    // coroutine has been resumed.
    taskResetHandler();
    Q_ASSERT(closeDialog);
    if (closeDialog) closeDialog(QVariant::fromValue(saved));
    return {};
}

}  // namespace kemora
