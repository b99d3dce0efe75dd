// The task editor's state: one task, new or edited, with its staff, tags, check list, deadline,
// percentage, group, priority and stage. Every opening starts from a fresh controller; Cancel and a
// successful save remove it. A save is refused while one runs; a refused save keeps everything
// entered.
#pragma once

#include "app/data/models/task_model.h"
#include "app/platform/controller.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <functional>
#include <optional>

namespace kemora {

class AddTaskItemController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<TaskModel> task;
    Rx<bool> isEdit{false};
    Rx<bool> newCheckListDone{false};
    TextController newCheckListController;  // "Add Checklist"
    Rx<bool> isSaving{false};
    Rx<bool> showErrors{false};  // a save found the name or a check item empty

    // Set by the binding that makes this controller (`builder`): the editor's dialog and its
    // closing, and the date picker, then the time picker: nothing when either was cancelled.
    std::function<void(AddTaskItemController*)> openDialog;
    std::function<void()> closeDialog;
    std::function<QCoro::Task<std::optional<QDateTime>>()> pickDateAndTime;
    // Removes a registered editor and registers a new one, made by `builder`.
    static AddTaskItemController* fresh(Registry::Builder builder);

    // Opens the editor: `stage` (else the board's first stage, none on an empty board) becomes the
    // new task's stage; an edited task keeps its own.
    void createStageItemDialog(bool edit, std::optional<TaskModel> editing, std::optional<TaskStageModel> stage);

    void setTitle(const QString& text);
    void setDescription(const QString& text);  // an emptied field is saved empty
    void addAssignedStaffHandler(const UserModel& user);
    void removeAssignedStaffHandler(int index);
    void addTagsHandler(const QString& tag);
    void removeTagsHandler(int index);
    // Appends the "Add Checklist" item with the mark; "Please Enter Valid Input!" when it is empty.
    bool addCheckListHandler();
    void setCheckListDone(int index, bool done);
    void setCheckListTitle(int index, const QString& title);
    void setDeadline(const QDateTime& when);
    // The deadline from "dd-MM-yyyy HH:mm" (local time); a text that does not read changes nothing.
    void setDeadlineText(const QString& text);
    void setPercentage(const QString& text);  // a text that is no number leaves it
    void setGroup(const TaskGroupModel& group);
    void setPriority(const QString& priority);
    // The board's stage with that "_id" becomes the task's stage.
    void setStage(const QString& stageId);
    // The date and time pickers: "dd-MM-yyyy HH:mm", or nothing when either was cancelled.
    QCoro::Task<std::optional<QString>> selectDateAndTime();

    QCoro::Task<bool> saveTaskHandler();
    void cancel();
    // The name of the task and every check item are filled.
    bool isValid() const;
};

}  // namespace kemora
