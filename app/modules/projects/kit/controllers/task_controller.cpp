/*
 * Runs the task board, the task table and the panels for stages and task groups. getStageData
 * loads either the board's stages (loadMode 0) or a page of tasks (loadMode 1), and task groups
 * load on their own beside it. A dragged card is taken out of its column, sent over the socket,
 * and shown again by a reload, so the order on the board comes from the server. Generation
 * counters let the newest load or move decide the shown state when several overlap. The panels
 * edit working copies, which reach the board or the group list through a save and a reload.
 */
#include "app/modules/projects/kit/controllers/task_controller.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/task_services.h"
#include "app/data/theme/color_helper.h"
#include "app/helpers/date_input_formatters.h"
#include "app/helpers/socket_service.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/platform/ui/screen_routes.h"

#include <QJsonDocument>
#include <QLocale>
#include <QPointer>

namespace kemora {

namespace {

// Negative counts become 0 and counts too large for an int stop at its maximum, so 3000000000
// gives 2147483647 instead of wrapping round.
int clampInt(qint64 v) {
    return int(std::clamp<qint64>(v, 0, std::numeric_limits<int>::max()));
}

// A move's acknowledgement that comes after the board stopped waiting for it: the board was reloaded
// without the move, so it is reloaded again now that the server has it.
std::function<void()> lateAnswerReload(QPointer<TaskController> self) {
    // The answer may come after the controller has gone; the pointer is then null and nothing is
    // done. The reload runs without the overlay, as the user is no longer waiting for it.
    return [self] {
        if (self) fire(self->getStageData(false));
    };
}

}  // namespace

void TaskController::onInit() {
    // Another user's move, relayed by the server, or a task another user kept (the server's document
    // event for the collection "tasks"): the board shows the server's stages, so they are read again
    // (without the overlay, as after a move of this user's own).
    connect(&SocketService::instance(), &SocketService::serverEvent, this,
            [this](const QString& event, const QJsonValue& data) {
                const bool moved = event == QLatin1String("onTaskStageItemParentUpdated") ||
                                   event == QLatin1String("onTaskStageItemIndexUpdated");
                // The event's name alone is not enough: it has to carry the "tasks" collection, or
                // each saved document of another kind would reload the board.
                const bool kept =
                    event == QLatin1String("onDocumentUpdated") &&
                    data.toObject().value(QLatin1String("collection")).toString() == QLatin1String("tasks");
                if (!moved && !kept) return;
                // While the table is shown the event is passed over; setBoardView loads the stages
                // again on the way back to the board.
                if (loadMode.value() == 0) fire(getStageData(false));
            });
    fire(getStageData());
    getTableHead();
    getTableHeadTaskGroup();
    fire(getTaskGroups());
}

// Loads what the current view shows. The generation is taken before the wait and compared after
// it, so of several loads under way the last one started is applied. A failed load keeps the
// stages or tasks already held.
QCoro::Task<> TaskController::getStageData(bool isLoad) {
    QPointer<TaskController> self(this);
    const quint64 generation = ++m_loadGeneration;
    // A quiet load (isLoad false) that overtakes one with the overlay also takes the overlay away,
    // since the overtaken load no longer touches the flag.
    m_stagesLoading = isLoad;
    showLoading();
    // The mode is read before the wait. When setBoardView changes it meanwhile it also starts a
    // newer load, so the answer for the old view fails the generation test.
    if (loadMode.value() == 0) {
        auto call = TaskServices::getStages();
        std::optional<QList<TaskStageModel>> answer = co_await std::move(call);
        if (!self) co_return;
        if (answer && generation == m_loadGeneration) stages.assign(std::move(*answer));
    } else if (loadMode.value() == 1) {
        QueryParams query;
        query.add(QStringLiteral("pageNo"), qint64(pageNo.value())).add(QStringLiteral("limit"), qint64(limit.value()));
        auto call = TaskServices::getAllTask(query);
        std::optional<RecordPage<TaskModel>> page = co_await std::move(call);
        if (!self) co_return;
        if (page && generation == m_loadGeneration) {
            const bool hasLimit = page->fields.perPage.has_value();
            Page<TaskModel>& typed = page->page;
            // The server's page size is taken when it gives a positive one: 50 stays 50, while a
            // missing size or 0 becomes 25.
            limit.set(hasLimit && typed.perPage > 0 ? clampInt(typed.perPage) : 25);
            setPageCounts(*this, typed);  // 64-bit counts, as every list keeps them
            // The documents are moved out last, while `typed` is still whole for the counts read
            // above.
            tasks.assign(std::move(typed.docs));
        }
    }
    // An older load must not end the loading state, or the overlay would vanish while the newer
    // one still runs.
    if (generation == m_loadGeneration) {
        m_stagesLoading = false;
        showLoading();
    }
}

// Page and size are set first because getStageData reads them for its query; they matter in the
// table mode, as the board's request carries neither.
QCoro::Task<> TaskController::getData(int page, int pageSize) {
    pageNo.set(page);
    limit.set(pageSize);
    co_await getStageData();
}

void TaskController::setBoardView(bool board) {
    // Choosing the view already shown starts no load.
    if (board == isBoardView.value()) return;
    // The mode has to be set before the load below, which picks its request by it.
    loadMode.set(board ? 0 : 1);
    isBoardView.set(board);
    // The table opens at its first page each time; the page size is kept.
    if (!board) pageNo.set(0);
    // Either view shows what the server has now: the stages may have changed while the table was shown.
    fire(getStageData());
}

void TaskController::selectSection(int index) {
    // The sections are 0 to 3; another index leaves the choice as it was.
    if (index >= 0 && index <= 3) selectedSection.set(index);
}

void TaskController::getTableHead() {
    QList<GridColumn>& columns = grid.tableColumns;
    // Cleared first, so a second call does not double the columns. The keys have to match those
    // taskRow fills.
    columns.clear();
    columns << GridColumn{.key = QStringLiteral("id"),
                          .title = QStringLiteral("ID"),
                          .hidden = true,
                          .frozen = GridFrozen::start,
                          .width = {10, true}};
    columns << GridColumn{.key = QStringLiteral("sn"),
                          .title = QStringLiteral("S/n"),
                          .kind = GridColumnKind::number,
                          .format = QStringLiteral("#,###"),
                          .frozen = GridFrozen::start,
                          .width = {5, true},
                          .minWidth = {60, false},
                          .alignment = Qt::AlignCenter,
                          .titleAlignment = Qt::AlignCenter};
    columns << GridColumn{.key = QStringLiteral("name"),
                          .title = QStringLiteral("Name"),
                          .frozen = GridFrozen::start,
                          .width = {30, true},
                          .alignment = Qt::AlignCenter,
                          .titleAlignment = Qt::AlignCenter};
    // The key "active" carries the time the task was created, as text from startChipText.
    columns << GridColumn{.key = QStringLiteral("active"),
                          .title = QStringLiteral("Start Date"),
                          .width = {28, true},
                          .alignment = Qt::AlignCenter,
                          .titleAlignment = Qt::AlignCenter};
    columns << GridColumn{.key = QStringLiteral("deadline"),
                          .title = QStringLiteral("Deadline"),
                          .width = {28, true},
                          .alignment = Qt::AlignCenter,
                          .titleAlignment = Qt::AlignCenter};
    columns << GridColumn{.key = QStringLiteral("createdBy"),
                          .title = QStringLiteral("Created By"),
                          .width = {15, true},
                          .titleAlignment = Qt::AlignCenter};
    // The responsible staff are there to filter and sort by; the cell draws nothing.
    columns << GridColumn{.key = QStringLiteral("resPerson"),
                          .title = QStringLiteral("Responsible person"),
                          .width = {15, true},
                          .titleAlignment = Qt::AlignCenter,
                          .painter = [](QPainter&, const QRect&, const QVariant&, const GridRow&) {}};
    // taskRow leaves this cell empty and the painter draws nothing, so the column shows its title
    // alone.
    columns << GridColumn{.key = QStringLiteral("project"),
                          .title = QStringLiteral("Project"),
                          .kind = GridColumnKind::number,
                          .format = QStringLiteral("#,###.##"),
                          .width = {15, true},
                          .titleAlignment = Qt::AlignCenter,
                          .painter = [](QPainter&, const QRect&, const QVariant&, const GridRow&) {}};
}

// The keys have to match those taskGroupRow fills; description, parent and action get empty texts
// there.
void TaskController::getTableHeadTaskGroup() {
    QList<GridColumn>& columns = groupGrid.tableColumns;
    columns.clear();
    columns << GridColumn{.key = QStringLiteral("id"),
                          .title = QStringLiteral("ID"),
                          .hidden = true,
                          .frozen = GridFrozen::start,
                          .width = {15, true}};
    columns << GridColumn{.key = QStringLiteral("sn"),
                          .title = QStringLiteral("S/n"),
                          .kind = GridColumnKind::number,
                          .format = QStringLiteral("#,###"),
                          .frozen = GridFrozen::start,
                          .width = {10, true},
                          .alignment = Qt::AlignCenter,
                          .titleAlignment = Qt::AlignCenter};
    columns << GridColumn{.key = QStringLiteral("name"),
                          .title = QStringLiteral("Name"),
                          .width = {35, true},
                          .alignment = Qt::AlignCenter,
                          .titleAlignment = Qt::AlignCenter};
    columns << GridColumn{
        .key = QStringLiteral("description"), .title = QStringLiteral("Description"), .width = {20, true}};
    columns << GridColumn{
        .key = QStringLiteral("percentage"), .title = QStringLiteral("Percentage"), .width = {20, true}};
    columns << GridColumn{.key = QStringLiteral("parent"), .title = QStringLiteral("Parent"), .width = {25, true}};
    // The view draws the edit icon in the action cells.
    columns << GridColumn{.key = QStringLiteral("action"),
                          .title = QStringLiteral("•••"),
                          .kind = GridColumnKind::number,
                          .format = QStringLiteral("#,###.##"),
                          .width = {25, true},
                          .enableSorting = false,
                          .columnMenu = false};
}

QCoro::Task<> TaskController::getTaskGroups() {
    QPointer<TaskController> self(this);
    // Counted apart from the stage loads, so that loading groups does not make a running stage
    // load stale, or the other way round.
    const quint64 generation = ++m_groupGeneration;
    m_groupsLoading = true;
    showLoading();
    auto call = TaskServices::getTaskGroups();
    std::optional<QList<TaskGroupModel>> answer = co_await std::move(call);
    // An overtaken load leaves m_groupsLoading on for the newer one to clear.
    if (!self || generation != m_groupGeneration) co_return;
    if (answer) taskGroups.assign(std::move(*answer));
    m_groupsLoading = false;
    showLoading();
}

GridRow TaskController::taskGroupRow(const TaskGroupModel& group, qsizetype index) const {
    const QString id = group.id.value_or(QString());
    return makeRow(
        groupGrid.tableColumns, id,
        {{QStringLiteral("id"), id},
         {QStringLiteral("sn"), qint64(index + 1)},
         {QStringLiteral("name"), group.name.value_or(QString())},
         {QStringLiteral("description"), QString()},
         {QStringLiteral("percentage"), group.percentage ? QString::number(*group.percentage, 'f', 2) : QString()},
         {QStringLiteral("parent"), QString()},
         {QStringLiteral("action"), QString()}});
}

// A group without an id is never found, not even by an empty one. The pointer is good until
// taskGroups is next assigned.
const TaskGroupModel* TaskController::taskGroupById(const QString& id) const {
    for (const TaskGroupModel& g : taskGroups)
        if (g.id && *g.id == id) return &g;
    return nullptr;
}

void TaskController::addTaskGroupDialog(bool edit, std::optional<TaskGroupModel> group) {
    // Asking to edit without giving a group opens the panel for a new one, so isEditGroup is never
    // set without a group to update.
    const bool editing = edit && group.has_value();
    const TaskGroupModel shown = editing ? *group : TaskGroupModel{};
    isEditGroup.set(editing);
    editingGroup.set(shown);
    // The texts are kept beside the group because a field can hold what the group cannot, such as
    // an empty name or a lone "."; the checks read the texts.
    groupNameText.set(shown.name.value_or(QString()));
    groupPercentageText.set(shown.percentage ? QString::number(*shown.percentage, 'f', 2) : QString());
    // Errors stay hidden until the first try to save, so a new panel does not open full of them.
    showGroupErrors.set(false);
    Q_ASSERT(openTaskGroupPanel);
    if (openTaskGroupPanel) openTaskGroupPanel(this);
}

// Emptying the field leaves the group's name as it was; groupNameText still turns empty, and that
// is what groupNameError looks at.
void TaskController::setGroupName(const QString& text) {
    groupNameText.set(text);
    if (!text.isEmpty()) editingGroup.update([&](TaskGroupModel& g) { g.name = text; });
}

// Text that is no number changes the text alone. After "12" and then "12x" the group still holds
// 12, while groupPercentageError refuses the text.
void TaskController::setGroupPercentage(const QString& text) {
    groupPercentageText.set(text);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!text.isEmpty() && ok) editingGroup.update([&](TaskGroupModel& g) { g.percentage = value; });
}

QString TaskController::groupNameError() const {
    // A name made of spaces counts as empty, in line with the save, which trims it.
    return groupNameText.value().trimmed().isEmpty() ? QStringLiteral("This field can't be empty") : QString();
}

QString TaskController::groupPercentageError() const {
    const QString text = groupPercentageText.value().trimmed();
    if (text.isEmpty()) return QStringLiteral("This field can't be empty");
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A lone "." passes the input filter but is no number.
    if (!ok) return QStringLiteral("Enter a valid percentage");
    // Both ends are allowed: 0 and 100 pass, 100.5 does not.
    if (value < 0 || value > 100) return QStringLiteral("Percentage must be between 0 and 100");
    return QString();
}

QCoro::Task<bool> TaskController::saveTaskGroupHandler() {
    // Turned on before the check, so that a refused save shows the user which field is wrong.
    showGroupErrors.set(true);
    if (!groupNameError().isEmpty() || !groupPercentageError().isEmpty()) co_return false;
    QPointer<TaskController> self(this);
    // Held until the coroutine ends, over the whole wait. A second press during that time finds
    // the save taken and gets the message below.
    const SaveInFlight saving(this, isSavingGroup);
    if (!saving) {
        snackbarV2(AlertType::error, QStringLiteral("Please Wait While We Save Changes"));
        co_return false;
    }
    // Taken before the request, so that after the wait it can tell whether the panel is still the
    // page shown.
    const PageWatch panel;
    // A copy goes to the server, so typing during the save does not change what is sent. Name and
    // percentage come from the trimmed texts, not from what the setters last kept.
    TaskGroupModel group = editingGroup.value();
    group.name = groupNameText.value().trimmed();
    group.percentage = groupPercentageText.value().trimmed().toDouble();
    // Read before the wait, so the message matches the request that was sent even if the panel is
    // opened for another group meanwhile.
    const bool edit = isEditGroup.value();
    auto call = edit ? TaskServices::updateTaskGroup(group) : TaskServices::addTaskGroup(group);
    const bool done = co_await std::move(call);
    if (!self || !done) co_return false;  // the service told why; the panel keeps what was typed
    snackbarV2(AlertType::success, edit ? QStringLiteral("Task Group Updated Successfully")
                                        : QStringLiteral("Task Group Added Successfully"));
    if (closeTaskGroupPanel && panel.stillShown()) closeTaskGroupPanel();
    // The reload is not waited for: the caller learns of the success at once and the list follows.
    fire(getTaskGroups());
    co_return true;
}

void TaskController::cancelTaskGroupPanel() {
    if (closeTaskGroupPanel) closeTaskGroupPanel();
}

GridRow TaskController::taskRow(const TaskModel& task, qsizetype index) const {
    const QString id = task.id.value_or(QString());
    QStringList staff;
    // A person without a name keeps an empty place in the joined text.
    for (const UserModel& u : task.assignedStaffs) staff << u.name.value_or(QString());
    return makeRow(grid.tableColumns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), qint64(index + 1)},
                    {QStringLiteral("name"), task.title.value_or(QString())},
                    {QStringLiteral("active"), startChipText(task)},
                    {QStringLiteral("deadline"), QString()},
                    {QStringLiteral("createdBy"), task.addedBy ? task.addedBy->name.value_or(QString()) : QString()},
                    {QStringLiteral("resPerson"), staff.join(QStringLiteral(", "))},
                    {QStringLiteral("project"), QString()}});
}

// The English locale fixes the day-part as AM or PM whatever the system's language is: 14:07 local
// time on 5 March 2024 gives "05-03-2024 2:07 PM".
QString TaskController::momentText(const QDateTime& moment) {
    return QLocale(QLocale::English).toString(moment.toLocalTime(), QStringLiteral("dd-MM-yyyy h:mm AP"));
}

QString TaskController::startChipText(const TaskModel& task) {
    // A date that is set but invalid is treated like a missing one.
    return task.createdAt && task.createdAt->isValid() ? momentText(*task.createdAt) : QString();
}

QString TaskController::deadlineChipText(const TaskModel& task) {
    return task.deadline && task.deadline->isValid() ? momentText(*task.deadline) : QStringLiteral("No deadline");
}

// Searches the table's tasks, not those on the board's stages, so a task seen on the board alone
// gives null. The pointer is good until `tasks` is next assigned.
const TaskModel* TaskController::taskById(const QString& id) const {
    for (const TaskModel& t : tasks)
        if (t.id && *t.id == id) return &t;
    return nullptr;
}

// Asked before a card is taken out of its column. Without a connection it tells the user and
// reloads, so that the board goes back to the server's order.
bool TaskController::canSend() {
    socketio::SocketIoClient* client = SocketService::client();
    if (client && client->isConnected()) return true;
    snackbarV2(AlertType::error, QStringLiteral("Not connected; the move was not saved"));
    fire(getStageData());
    return false;
}

// Moves a card within its stage. Indexes and id are checked first, then the connection, and only
// then is the card hidden, so a refused move leaves `stages` untouched.
QCoro::Task<> TaskController::onDragStageItemHandler(int stageIndex, int oldIndex, int newIndex) {
    if (stageIndex < 0 || stageIndex >= stages.size()) co_return;
    TaskStageModel stage = stages.at(stageIndex);
    if (oldIndex < 0 || oldIndex >= stage.taskLines.size()) co_return;
    // Copied out before the card is removed, because the payload below still needs it.
    const std::optional<QString> itemId = stage.taskLines.at(oldIndex).id;
    if (!itemId || itemId->isEmpty()) co_return;  // the server could not tell which task moved
    if (!canSend()) co_return;
    // The card waits out of sight until the reload shows the server's order.
    stage.taskLines.removeAt(oldIndex);
    stages.replace(stageIndex, stage);
    QPointer<TaskController> self(this);
    const QJsonObject payload{{QStringLiteral("parentStageId"), stage.id.value_or(QString())},
                              {QStringLiteral("itemId"), *itemId},
                              {QStringLiteral("oldIndex"), oldIndex},
                              {QStringLiteral("newIndex"), newIndex}};
    // The result of the wait is not looked at: the reload below shows the server's order whether
    // the move was acknowledged or not. An answer that comes too late triggers one more reload.
    co_await SocketService::emitWithAckAwaited(QStringLiteral("onTaskStageItemIndexUpdated"), payload, 2000,
                                               lateAnswerReload(self));
    if (!self) co_return;
    co_await getStageData();
}

// The ids are taken by value so that they live through the wait. A drop on the same stage is no
// move between stages; onDragStageItemHandler deals with order inside a stage.
QCoro::Task<> TaskController::onDragStageItemToStageHandler(QString oldStageId, int index, QString newStageId) {
    if (oldStageId == newStageId) co_return;
    int source = -1;
    // The loop ends at the first stage with the id; `source` stays -1 when none has it, and the
    // move is dropped below.
    for (int i = 0; i < stages.size() && source < 0; ++i)
        if (stages.at(i).id.value_or(QString()) == oldStageId) source = i;
    if (source < 0 || index < 0 || index >= stages.at(source).taskLines.size()) co_return;
    // The id is read before the card is taken out, since `index` points at another card
    // afterwards.
    const std::optional<QString> itemId = stages.at(source).taskLines.at(index).id;
    if (!itemId || itemId->isEmpty()) co_return;
    if (!canSend()) co_return;
    TaskStageModel stage = stages.at(source);
    stage.taskLines.removeAt(index);
    stages.replace(source, stage);
    // Marks both columns, the one left and the one entered, before the wait starts.
    changingStageIds.set({oldStageId, newStageId});
    co_await changeStageHandler(*itemId, oldStageId, newStageId);
}

QCoro::Task<> TaskController::changeStageHandler(QString itemId, QString oldStageId, QString newStageId) {
    QPointer<TaskController> self(this);
    // Numbers the move, so that its end can tell whether another has started since.
    const quint64 move = ++m_moveGeneration;
    isChangingStage.set(true);
    const QJsonObject payload{{QStringLiteral("itemId"), itemId},
                              {QStringLiteral("oldStageId"), oldStageId},
                              {QStringLiteral("newStageId"), newStageId}};
    co_await SocketService::emitWithAckAwaited(QStringLiteral("onTaskStageItemParentUpdated"), payload, 2000,
                                               lateAnswerReload(self));
    if (!self) co_return;
    // Without the overlay, since the two marked columns already show that something is going on.
    co_await getStageData(false);
    // If move 2 starts while move 1 waits, move 1 finds the counter at 2 and leaves the marks;
    // move 2 clears them when it ends.
    if (!self || move != m_moveGeneration) co_return;  // a later move keeps its columns busy
    isChangingStage.set(false);
    changingStageIds.set({});
}

// Gives the first stage that holds the task, or 0 when none does, so a result of 0 does not prove
// that the task is there.
int TaskController::getStageIndex(const TaskModel& task) const {
    for (int i = 0; i < stages.size(); ++i)
        for (const TaskModel& t : stages.at(i).taskLines)
            if (t.id == task.id) return i;
    return 0;
}

QColor TaskController::getStringToColor(const QString& text) {
    return stageColor(text);
}

// Both indexes are checked because they come from what was drawn, and the stages may have been
// replaced since.
void TaskController::openTask(int stageIndex, int row) {
    if (stageIndex < 0 || stageIndex >= stages.size()) return;
    const TaskStageModel& stage = stages.at(stageIndex);
    if (row < 0 || row >= stage.taskLines.size()) return;
    const TaskModel& task = stage.taskLines.at(row);
    // The detail page gets its arguments by position: the task's id first, then the index of its
    // stage.
    if (Navigator* nav = Navigator::instance())
        fire(nav->pushNamed(QStringLiteral("/task-detail"),
                            QVariantList{task.id.value_or(QString()), getStageIndex(task)}));
}

void TaskController::openEditor(bool edit, std::optional<TaskModel> task, std::optional<TaskStageModel> stage) {
    if (openTaskEditor) openTaskEditor(edit, std::move(task), std::move(stage));
}

// ---- the stage panel ------------------------------------------------------------------------------

void TaskController::addStageHandler() {
    // The panel works on a copy, so adding, moving or removing stages there does not touch the
    // board before a save.
    workingStages.assign(stages.value());
    showNameErrors.set(false);
    addStageError.set(QString());
    Q_ASSERT(openStagePanel);
    if (openStagePanel) openStagePanel(this);
}

// Adds to the working list alone; the server hears of the stage when the whole list is saved. The
// name is checked before the type, and one error is shown at a time.
bool TaskController::createStageHandler() {
    if (stageNameController.text.value().trimmed().isEmpty()) {
        addStageError.set(QStringLiteral("This field can't be empty"));
        return false;
    }
    if (newStageType.value().isEmpty()) {
        addStageError.set(QStringLiteral("field required"));
        return false;
    }
    // The new stage has no id yet, which is how deleteAsks tells it from a saved one.
    TaskStageModel stage;
    stage.name = stageNameController.text.value();
    stage.type = newStageType.value();
    stage.color = newStageColor.value();
    workingStages.append(stage);
    // The inputs go back to their starting state, ready for another stage.
    addStageError.set(QString());
    stageNameController.clear();
    newStageType.set(QString());
    newStageColor.set(QString::fromLatin1(kDefaultStageColor));
    return true;
}

void TaskController::moveWorkingStage(int oldIndex, int newIndex) {
    if (oldIndex < 0 || oldIndex >= workingStages.size()) return;
    // newIndex counts places with the row still in the list, so moving down takes one off. With
    // four rows, 0 to 4 lands at 3, the end; 3 to 1 stays 1; 1 to 2 becomes 1 and changes nothing.
    const int target = oldIndex < newIndex ? newIndex - 1 : newIndex;
    if (target < 0 || target >= workingStages.size() || target == oldIndex) return;
    workingStages.move(oldIndex, target);
}

// A stage with an id is known to the server, so removing it needs a question; one added in this
// panel can go without.
bool TaskController::deleteAsks(int index) const {
    return index >= 0 && index < workingStages.size() && workingStages.at(index).id.has_value();
}

void TaskController::removeWorkingStage(int index) {
    if (index >= 0 && index < workingStages.size()) workingStages.removeAt(index);
}

void TaskController::setWorkingName(int index, const QString& name) {
    // An emptied field keeps the name it had; the save check finds the empty field.
    if (index < 0 || index >= workingStages.size() || name.isEmpty()) return;
    // Changed as a copy and put back with replace, so the change goes through the list itself.
    TaskStageModel s = workingStages.at(index);
    s.name = name;
    workingStages.replace(index, s);
}

void TaskController::setWorkingColor(int index, const QString& color) {
    // An empty colour is ignored and the stage keeps the one it has.
    if (index < 0 || index >= workingStages.size() || color.isEmpty()) return;
    TaskStageModel s = workingStages.at(index);
    s.color = color;
    workingStages.replace(index, s);
}

// The list is taken by value, so changes in the panel during the save do not reach the one being
// sent.
QCoro::Task<bool> TaskController::createStageSaveHandler(QList<TaskStageModel> list) {
    QPointer<TaskController> self(this);
    // One save at a time: it is held until the coroutine ends, and a second press meanwhile is
    // turned away with a message.
    const SaveInFlight saving(this, isSavingStages);
    if (!saving) {
        snackbarV2(AlertType::error, QStringLiteral("Please Wait While We Save Changes"));
        co_return false;
    }
    const PageWatch panel;  // closed after the save only while it is still on top
    auto call = TaskServices::addStages(list);
    const bool done = co_await std::move(call);
    if (!self || !done) co_return false;  // the service told why; the panel keeps its list
    snackbarV2(AlertType::success, QStringLiteral("Success"));
    if (closeStagePanel && panel.stillShown()) closeStagePanel();
    // Not waited for, so the caller hears of the success before the board has been reloaded.
    // workingStages keeps its rows until addStageHandler fills it afresh.
    fire(getStageData());
    co_return true;
}

void TaskController::cancelStagePanel() {
    // The unsaved changes are dropped here; the board's own `stages` never saw them.
    workingStages.clear();
    if (closeStagePanel) closeStagePanel();
}

}  // namespace kemora
