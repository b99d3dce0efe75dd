// The task area's state while "/task" is open: the section shown, the board's stages (each with its
// tasks, in the server's order), one page of tasks for the table, the stage panel's working list and
// the "Add Stage" inputs. The task editor and the task detail find it by type.
//
// Moves on the board go out on the live channel and the stages are then reloaded from the server
// (the board keeps no order of its own):
//   - inside a stage: "onTaskStageItemIndexUpdated" {parentStageId, itemId, oldIndex, newIndex}, then
//     a reload under the area's loading overlay;
//   - to another stage: "onTaskStageItemParentUpdated" {itemId, oldStageId, newStageId}, both columns
//     busy, then a reload without the overlay.
// Both ask for an acknowledgement and reload once it came (or after 2 s). A card without an "_id"
// sends nothing; while the channel is not connected nothing is sent either: the user is told and the
// board reloads, so the card is back in its place. The same two events coming from the server (another
// user's move, relayed) reload an open board, whichever section is shown, and going back from the
// table to the board reads the stages again.
#pragma once

#include "app/data/models/task_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>
#include <optional>

namespace kemora {

class TaskController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    static constexpr const char* kDefaultStageColor = "0xFF7c5ee9";

    Rx<bool> isLoading{false};         // a load shown under the area's overlay
    Rx<int> selectedSection{0};        // 0 Dashboard, 1 Task, 2 Group, 3 Settings
    Rx<int> loadMode{0};               // what getStageData loads: 0 the stages, 1 a page of tasks
    Rx<int> selectedStageIndex{0};     // the stage the small layout lists
    Rx<bool> isChangingStage{false};   // a move to another stage is sent and reloaded
    Rx<QStringList> changingStageIds;  // its source and target stage
    RxList<TaskStageModel> stages;     // the board's columns, each with its tasks
    RxList<TaskGroupModel> taskGroups;
    Rx<bool> isBoardView{true};
    const QStringList stageTypes{QStringLiteral("InProgress"), QStringLiteral("Hold"), QStringLiteral("Completed"),
                                 QStringLiteral("Cancelled")};
    // The stage panel ("Manage Stages").
    RxList<TaskStageModel> workingStages;  // the panel's copy of the stages, in the order arranged
    TextController stageNameController;
    Rx<QString> newStageType;
    Rx<QString> newStageColor{QString::fromLatin1(kDefaultStageColor)};
    Rx<QString> addStageError;  // the "Add Stage" section's message ("" when none)
    Rx<bool> showNameErrors{false};
    Rx<bool> isSavingStages{false};
    // The task table: one server page.
    RxList<TaskModel> tasks;
    ListGridState grid;       // the task table's columns
    ListGridState groupGrid;  // the task-group table
    // The task-group panel: a new group, or a copy of the one being edited (the list changes only
    // when the server has kept the save).
    Rx<bool> isEditGroup{false};
    Rx<TaskGroupModel> editingGroup;
    Rx<QString> groupNameText;
    Rx<QString> groupPercentageText;  // as typed: "Percentage %" shows the group's with 2 decimals
    Rx<bool> showGroupErrors{false};
    Rx<bool> isSavingGroup{false};
    const QStringList priorities{QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High"),
                                 QStringLiteral("Urgent")};
    const QStringList tagOptions{QStringLiteral("New"), QStringLiteral("Fast"), QStringLiteral("Important"),
                                 QStringLiteral("Normal")};

    // Set by the binding that makes this controller, with its module's views (a controller includes no view).
    std::function<void(TaskController*)> openStagePanel;
    std::function<void()> closeStagePanel;
    std::function<void(TaskController*)> openTaskGroupPanel;
    std::function<void()> closeTaskGroupPanel;
    // The task editor: a new task (in `stage`, else the first stage) or `task` to edit.
    std::function<void(bool edit, std::optional<TaskModel> task, std::optional<TaskStageModel> stage)> openTaskEditor;

    void onInit() override;

    // Loads what loadMode selects; `isLoad` shows the overlay meanwhile. A failed load keeps what
    // was there; only the newest load's answer is applied.
    QCoro::Task<> getStageData(bool isLoad = true);
    // The pager: page and page size, then the load.
    QCoro::Task<> getData(int page, int pageSize);
    // The board (loadMode 0) or the table (loadMode 1, its first page loaded).
    void setBoardView(bool board);
    void selectSection(int index);

    void getTableHead();
    void getTableHeadTaskGroup();
    // The business's task groups: the group table's rows and the task editor's choices. A failed
    // load keeps the list it had.
    QCoro::Task<> getTaskGroups();
    GridRow taskGroupRow(const TaskGroupModel& group, qsizetype index) const;
    const TaskGroupModel* taskGroupById(const QString& id) const;
    // ---- the task-group panel ----
    void addTaskGroupDialog(bool edit, std::optional<TaskGroupModel> group);
    void setGroupName(const QString& text);
    void setGroupPercentage(const QString& text);
    // "This field can't be empty" for the empty field ("" when both are filled).
    QString groupNameError() const;
    QString groupPercentageError() const;
    // "Save": both fields checked, the group created or changed; a success closes the panel and
    // reloads the groups, a refusal keeps the panel. True when the server kept it.
    QCoro::Task<bool> saveTaskGroupHandler();
    void cancelTaskGroupPanel();
    // The table's row of `task` at `index` of its page ("sn" from 1).
    GridRow taskRow(const TaskModel& task, qsizetype index) const;
    const TaskModel* taskById(const QString& id) const;
    // The table's chips: the creation time, and the deadline or "No deadline" ("dd-MM-yyyy h:mm a").
    // A task's moment as the board and the editor show it, "05-03-2025 4:30 PM".
    static QString momentText(const QDateTime& moment);
    static QString startChipText(const TaskModel& task);
    static QString deadlineChipText(const TaskModel& task);

    // A card moved inside stage `stageIndex` from `oldIndex` to the gap `newIndex` (counted before
    // the card is taken out: one place down is oldIndex + 2).
    QCoro::Task<> onDragStageItemHandler(int stageIndex, int oldIndex, int newIndex);
    // A card dropped from stage `oldStageId` (at `index` there) on stage `newStageId`.
    QCoro::Task<> onDragStageItemToStageHandler(QString oldStageId, int index, QString newStageId);
    QCoro::Task<> changeStageHandler(QString itemId, QString oldStageId, QString newStageId);
    // The position of the first stage holding a task with the task's "_id"; 0 when none does.
    int getStageIndex(const TaskModel& task) const;
    // "0x" + AARRGGBB; 0xFF7C5EE9 when absent or not hexadecimal.
    static QColor getStringToColor(const QString& text);
    // Opens the task detail of the card at `row` of stage `stageIndex`.
    void openTask(int stageIndex, int row);
    void openEditor(bool edit, std::optional<TaskModel> task, std::optional<TaskStageModel> stage);

    // ---- the stage panel ----
    void addStageHandler();
    // Appends the "Add Stage" stage; false (and addStageError) when its name or type is missing.
    bool createStageHandler();
    void moveWorkingStage(int oldIndex, int newIndex);
    bool deleteAsks(int index) const;  // only a stage the server has
    void removeWorkingStage(int index);
    void setWorkingName(int index, const QString& name);
    void setWorkingColor(int index, const QString& color);
    // "Save": the names checked, the list sent; a success closes the panel and reloads, a refusal
    // keeps the panel with its list. True when the server kept it.
    QCoro::Task<bool> createStageSaveHandler(QList<TaskStageModel> list);
    void cancelStagePanel();

private:
    quint64 m_loadGeneration = 0;
    quint64 m_groupGeneration = 0;
    bool m_stagesLoading = false;
    bool m_groupsLoading = false;
    void showLoading() { isLoading.set(m_stagesLoading || m_groupsLoading); }
    quint64 m_moveGeneration = 0;
    bool canSend();
};

}  // namespace kemora
