// The task lines of one stage, put together on a page of their own and handed back to the form that
// opened it (the project form for a stage being added, the stage-group form for a stage line). Each
// visit starts empty: the page registers a fresh controller and it goes with the page. Tasks are
// filled in a side dialog; a top-level task can gain sub-tasks, one level deep.
#pragma once

#include "app/data/models/project_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

using project_model::StageGroupTask;
using TaskLines = QList<project_model::StageGroupTask>;

class AddProjectTaskLineController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    static inline const QStringList priorities{QStringLiteral("Low"), QStringLiteral("Normal"),
                                               QStringLiteral("Medium"), QStringLiteral("High")};

    // The task-line page (which registers its controller), as the forms that open it hold it; it
    // completes with the value the page was closed with.
    using PageOpener = std::function<QCoro::Task<std::optional<QVariant>>()>;
    // Set by the page that makes this controller: the task dialog, completing with the value it was
    // closed with, and its closing with the saved task.
    std::function<QCoro::Task<std::optional<QVariant>>(AddProjectTaskLineController*)> openDialog;
    std::function<void(const QVariant& task)> closeDialog;

    // The page for a new set of task lines, opened by `openPage`; the list "Save" gave, or nothing
    // ("Cancel", back).
    static QCoro::Task<std::optional<TaskLines>> taskLinesPage(PageOpener openPage);

    RxList<StageGroupTask> taskLines;
    Rx<StageGroupTask> task;  // the task being filled in the dialog
    TextController titleText;
    TextController completionText;
    TextController descriptionText;
    TextController checkListText;

    // Opens the dialog; the task saved in it, or nothing when it was cancelled.
    QCoro::Task<std::optional<StageGroupTask>> addTaskDialog();
    // The floating "+": a new task at the end of the list when the dialog gives one.
    QCoro::Task<> addTaskHandler();
    // A sub-task under the top-level task at `index` when the dialog gives one.
    QCoro::Task<> addSubTaskHandler(int index);
    // The typed check item (nothing when the text is empty), not completed.
    void addCheckListHandler();
    void setCheckListCompleted(int index, bool completed);
    void setCheckListTitle(int index, const QString& title);
    void setPriority(const QString& priority);
    // A new empty task and check-list text, so the next dialog starts empty.
    void taskResetHandler();
    // The dialog's "Save": the first problem of the dialog's fields (name, completion, priority), or
    // an empty text when the task is closed with as the dialog's result.
    QString saveDialogHandler();
    // The problems of each field, as the dialog's fields show them (empty: none).
    QString titleProblem() const;
    QString completionProblem() const;
    QString priorityProblem() const;
};

}  // namespace kemora
