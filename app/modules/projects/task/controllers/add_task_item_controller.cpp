/*
 * Keeps the draft of one task while its dialog is open. An editor is made by fresh and filled by
 * createStageItemDialog, which also opens the dialog; the fields then write into the draft through
 * small setters, several of which leave it alone when the input is unusable. saveTaskHandler
 * checks the draft, sends a copy, has the board reload and closes the dialog. A successful save
 * and a cancel both end by removing this controller, so it must not be used afterwards.
 */
#include "app/modules/projects/task/controllers/add_task_item_controller.h"

#include "app/data/api/services/task_services.h"
#include "app/modules/projects/kit/controllers/task_controller.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/platform/ui/screen_routes.h"

#include <QPointer>
#include <QTimeZone>

namespace kemora {

// The old editor is removed first: left registered, it would bring its draft and flags into the
// new dialog. find then hands back the newly built one.
AddTaskItemController* AddTaskItemController::fresh(Registry::Builder builder) {
    Registry& r = Registry::instance();
    if (r.isRegistered<AddTaskItemController>()) r.remove<AddTaskItemController>(true);
    r.lazyPut<AddTaskItemController>(std::move(builder));
    return r.find<AddTaskItemController>();
}

void AddTaskItemController::createStageItemDialog(bool edit, std::optional<TaskModel> editing,
                                                  std::optional<TaskStageModel> stage) {
    TaskModel t = task.value();
    // With no stage given, a new task goes to the board's first stage; without a board or stages
    // it has none.
    if (!stage)
        if (auto* board = Registry::instance().findIfRegistered<TaskController>(); board && !board->stages.isEmpty())
            stage = board->stages.at(0);
    if (stage) {
        TaskStageModel bare = *stage;
        bare.taskLines.clear();  // the stage goes with the task, not its other tasks
        t.parentStage = bare;
    } else {
        t.parentStage = std::nullopt;
    }
    if (edit) isEdit.set(true);
    // An edited task replaces the whole draft and keeps its own stage; the stage worked out above
    // counts for new tasks.
    if (editing) t = *editing;
    task.set(t);
    Q_ASSERT(openDialog);
    if (openDialog) openDialog(this);
}

void AddTaskItemController::setTitle(const QString& text) {
    task.update([&](TaskModel& t) { t.title = text; });
}

void AddTaskItemController::setDescription(const QString& text) {
    task.update([&](TaskModel& t) { t.description = text; });
}

// Users are compared by id, so adding the same person twice leaves the list as it was.
void AddTaskItemController::addAssignedStaffHandler(const UserModel& user) {
    for (const UserModel& u : task.value().assignedStaffs)
        if (u.id == user.id) return;
    task.update([&](TaskModel& t) { t.assignedStaffs.append(user); });
}

void AddTaskItemController::removeAssignedStaffHandler(int index) {
    if (index < 0 || index >= task.value().assignedStaffs.size()) return;
    task.update([&](TaskModel& t) { t.assignedStaffs.removeAt(index); });
}

void AddTaskItemController::addTagsHandler(const QString& tag) {
    // The match is exact, so "Urgent" and "urgent" can both be on the task.
    if (tag.isEmpty() || task.value().tags.contains(tag)) return;
    task.update([&](TaskModel& t) { t.tags.append(tag); });
}

void AddTaskItemController::removeTagsHandler(int index) {
    if (index < 0 || index >= task.value().tags.size()) return;
    task.update([&](TaskModel& t) { t.tags.removeAt(index); });
}

// Moves the input line into the checklist. The inputs are cleared only on success, so a refused
// title stays there to be corrected; the result tells the caller which it was.
bool AddTaskItemController::addCheckListHandler() {
    const QString title = newCheckListController.text.value();
    if (title.trimmed().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Valid Input!"));
        return false;
    }
    task_model::CheckList item;
    item.title = title;
    item.isCompleted = newCheckListDone.value();
    task.update([&](TaskModel& t) { t.checkLists.append(item); });
    newCheckListController.clear();
    newCheckListDone.set(false);
    return true;
}

void AddTaskItemController::setCheckListDone(int index, bool done) {
    if (index < 0 || index >= task.value().checkLists.size()) return;
    task.update([&](TaskModel& t) { t.checkLists[index].isCompleted = done; });
}

void AddTaskItemController::setCheckListTitle(int index, const QString& title) {
    if (index < 0 || index >= task.value().checkLists.size()) return;
    task.update([&](TaskModel& t) { t.checkLists[index].title = title; });
}

void AddTaskItemController::setDeadline(const QDateTime& when) {
    if (!when.isValid()) return;
    task.update([&](TaskModel& t) { t.deadline = when; });
}

void AddTaskItemController::setDeadlineText(const QString& text) {
    // The pattern must stay the one selectDateAndTime writes, or a picked deadline would not parse
    // and would be ignored.
    const QDateTime when = QDateTime::fromString(text, QStringLiteral("dd-MM-yyyy HH:mm"));  // local time
    if (!when.isValid()) return;
    setDeadline(when);
}

void AddTaskItemController::setPercentage(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) return;
    task.update([&](TaskModel& t) { t.percentage = value; });
}

void AddTaskItemController::setGroup(const TaskGroupModel& group) {
    task.update([&](TaskModel& t) { t.taskGroup = group; });
}

void AddTaskItemController::setPriority(const QString& priority) {
    task.update([&](TaskModel& t) { t.priority = priority; });
}

// Without a board, or with an id none of its stages has, the task keeps its stage.
void AddTaskItemController::setStage(const QString& stageId) {
    auto* board = Registry::instance().findIfRegistered<TaskController>();
    if (!board) return;
    for (const TaskStageModel& s : board->stages)
        if (s.id.value_or(QString()) == stageId) {
            TaskStageModel bare = s;
            bare.taskLines.clear();
            task.update([&](TaskModel& t) { t.parentStage = bare; });
            return;
        }
}

QCoro::Task<std::optional<QString>> AddTaskItemController::selectDateAndTime() {
    Q_ASSERT(pickDateAndTime);
    if (!pickDateAndTime) co_return std::nullopt;
    const std::optional<QDateTime> when = co_await pickDateAndTime();
    if (!when || !when->isValid()) co_return std::nullopt;
    co_return when->toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

// Looks at titles only; the percentage range is checked in saveTaskHandler, with its own message.
bool AddTaskItemController::isValid() const {
    const TaskModel& t = task.value();
    if (t.title.value_or(QString()).trimmed().isEmpty()) return false;
    for (const task_model::CheckList& c : t.checkLists)
        if (c.title.value_or(QString()).trimmed().isEmpty()) return false;
    return true;
}

QCoro::Task<bool> AddTaskItemController::saveTaskHandler() {
    QPointer<AddTaskItemController> self(this);
    // Held to the end of the coroutine; a second tap during a save gets the notice and sends
    // nothing.
    const SaveInFlight saving(this, isSaving);
    if (!saving) {
        snackbarV2(AlertType::error, QStringLiteral("Please Wait While We Save Changes"));
        co_return false;
    }
    const bool valid = isValid();
    showErrors.set(!valid);
    if (!valid) co_return false;
    if (const std::optional<double> p = task.value().percentage; p && (*p < 0 || *p > 100)) {
        snackbarV2(AlertType::error, QStringLiteral("Percentage must be between 0 and 100"));
        co_return false;
    }
    // Taken before the call goes out, while this dialog is the one shown: by the time it returns
    // the user may have closed it.
    const PageWatch dialog;
    // edit and toSave are copies because the editor may change or be gone while the call runs.
    const bool edit = isEdit.value();
    const TaskModel toSave = task.value();
    auto call = edit ? TaskServices::updateTask(toSave) : TaskServices::addTask(toSave);
    const bool done = co_await std::move(call);
    if (!done) co_return false;  // the service told why; the dialog keeps everything
    snackbarV2(AlertType::success,
               edit ? QStringLiteral("Task Update Success") : QStringLiteral("Task Create Success"));
    // The task is saved by now, so the board reloads even when the editor itself is gone; that is
    // why self is tested after this.
    if (auto* board = Registry::instance().findIfRegistered<TaskController>()) fire(board->getStageData());
    if (!self) co_return true;
    if (closeDialog && dialog.stillShown()) closeDialog();
    Registry::instance().remove<AddTaskItemController>(true);
    co_return true;
}

void AddTaskItemController::cancel() {
    if (closeDialog) closeDialog();
    Registry::instance().remove<AddTaskItemController>(true);
}

}  // namespace kemora
