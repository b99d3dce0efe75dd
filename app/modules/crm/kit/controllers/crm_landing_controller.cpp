/*
 * Drives the CRM home: it loads pipelines, then the stages of the selected one, and flattens their
 * leads into the table's list. Pipeline and stage loads each have a generation counter, so
 * overlapping requests cannot overwrite newer data. Drags change the local lists first and then
 * reload from the server, except for column drags, which stay local. Dialogs and the PDF export
 * are reached through callbacks set from outside, and the dialogs get a callback that reloads what
 * they may have changed.
 */
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/data/theme/color_helper.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/socket_service.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/modules/crm/kit/controllers/crm_dashboard_controller.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

namespace {

// A QCoro task begins running when it is called and carries on after its Task object is destroyed,
// so dropping the object here detaches the load instead of cancelling it.
template <class Task>
void start(Task task) {
    Q_UNUSED(task);
}

}  // namespace

void CrmLandingController::onInit() {
    // The dashboard's and contacts' loads go out first, then the home's own three side by side.
    Registry& r = Registry::instance();
    // A controller that is already registered is kept, along with what it has loaded.
    if (!r.isRegistered<CrmDashboardController>()) r.put<CrmDashboardController>();
    // contactsList is read at this point, so it has to be set before onInit runs.
    if (!r.isRegistered<CrmContactsController>()) r.put<CrmContactsController>(contactsList);
    getTableHead();
    start(getUserRoles());
    start(getPipelines());
    start(getCrmSettings());
}

QCoro::Task<> CrmLandingController::getCrmSettings() {
    // The QPointer becomes null if the controller is destroyed during the wait. Every coroutine
    // here that touches members after a wait tests it first.
    QPointer<CrmLandingController> self(this);
    auto loading = CrmServices::getCrmSettingsData();
    const auto settings = co_await std::move(loading);
    if (!self || !settings) co_return;
    crmSettings.set(*settings);
}

QCoro::Task<> CrmLandingController::getUserRoles() {
    QPointer<CrmLandingController> self(this);
    auto call = CrmServices::getAllUserRoles();
    const auto roles = co_await std::move(call);
    if (!self || !roles) co_return;
    userRoles.assign(*roles);
}

QCoro::Task<> CrmLandingController::getPipelines() {
    QPointer<CrmLandingController> self(this);
    // Two calls in a row take 1 and 2; when the first answer lands, 1 no longer equals the counter
    // and it is dropped.
    const quint64 generation = ++m_pipelineGeneration;
    auto call = CrmServices::getAllPipelines(true);
    const std::optional<QList<PipeLineModel>> answer = co_await std::move(call);
    if (!self || generation != m_pipelineGeneration || !answer) co_return;
    pipelines.assign(*answer);
    if (pipelines.isEmpty()) co_return;
    // A reload with fewer pipelines than the kept place falls back to the first.
    if (selectedPipelineIndex.value() < 0 || selectedPipelineIndex.value() >= pipelines.size())
        selectedPipelineIndex.set(0);
    // The selection is kept by position, not by id: with index 2 chosen and two pipelines
    // returned, 2 >= 2 has just reset it to 0, so the first pipeline's id is taken.
    selectedPipelineId.set(pipelines.at(selectedPipelineIndex.value()).id.value_or(QString()));
    // Awaited, not detached, because onDragStageItemHandler compares the reloaded stages as soon
    // as getPipelines returns.
    co_await getStages();
}

QCoro::Task<> CrmLandingController::getStages() {
    QPointer<CrmLandingController> self(this);
    // Choosing another pipeline while stages are on their way raises this counter, so the earlier
    // pipeline's stages cannot land on the new board.
    const quint64 generation = ++m_stageGeneration;
    // Cleared before the request, so the columns of the previous pipeline are not shown under the
    // new one while it loads.
    stages.clear();
    auto call = CrmServices::getStages(selectedPipelineId.value());
    std::optional<QList<StageModel>> answer = co_await std::move(call);
    if (!self || generation != m_stageGeneration) co_return;
    if (answer) {
        for (StageModel& stage : *answer) {
            // The stage handed to each lead has its lead list emptied; otherwise every lead would
            // hold a parent that holds all its siblings and the lead itself.
            StageModel bare = stage;
            bare.stageItemLines.clear();
            for (StageItemModel& lead : stage.stageItemLines) lead.parentStage = bare;
        }
        stages.assign(*answer);
        // Runs after the assign because it reads stages, and after the loop because the table rows
        // take the stage name from parentStage.
        setTableDataHandler();
    }
    // A stage load does not alter pipelines; the refresh is for whatever watches that list, and it
    // also runs when the load failed.
    pipelines.refresh();
}

void CrmLandingController::selectPipeline(int index) {
    if (index < 0 || index >= pipelines.size()) return;
    selectedPipelineIndex.set(index);
    // getStages reads selectedPipelineId as soon as it starts, so the id must be set before the
    // call.
    selectedPipelineId.set(pipelines.at(index).id.value_or(QString()));
    start(getStages());
}

void CrmLandingController::selectSection(int index) {
    if (index < 0 || index > 4) return;
    selectedSection.set(index);
    // Choosing the dashboard reloads it even if it was already the selected section.
    if (index == 0)
        if (auto* d = Registry::instance().findIfRegistered<CrmDashboardController>()) start(d->getData());
}

void CrmLandingController::getTableHead() {
    QList<GridColumn>& columns = grid.tableColumns;
    // Emptied first so that a second call does not double the columns.
    columns.clear();
    columns << hiddenIdColumn() << serialNumberColumn();
    // The keys of this column and the three after it must match those leadRow fills in.
    columns << GridColumn{.key = QStringLiteral("name"),
                          .title = QStringLiteral("Name"),
                          .width = {250, false},
                          .minWidth = {250, false},
                          .titleAlignment = Qt::AlignCenter};
    columns << GridColumn{.key = QStringLiteral("stage"), .title = QStringLiteral("Stage"), .width = {200, false}};
    columns << GridColumn{
        .key = QStringLiteral("lead_source"), .title = QStringLiteral("Lead Source"), .width = {200, false}};
    columns << GridColumn{.key = QStringLiteral("addedBy"), .title = QStringLiteral("Added By"), .width = {200, false}};
}

void CrmLandingController::setTableDataHandler() {
    QList<StageItemModel> leads;
    for (const StageModel& stage : stages)
        for (const StageItemModel& lead : stage.stageItemLines) leads << lead;
    stageItems.assign(leads);
}

GridRow CrmLandingController::leadRow(const StageItemModel& lead, int position) const {
    const QString id = lead.id.value_or(QString());
    // parentStage is filled in by getStages; a lead without one gets an empty stage cell.
    const QString stage = lead.parentStage ? lead.parentStage->name.value_or(QString()) : QString();
    const QString staff = lead.staff ? lead.staff->name.value_or(QString()) : QString();
    return makeRow(grid.tableColumns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("name"), lead.name.value_or(QString())},
                    {QStringLiteral("stage"), stage},
                    {QStringLiteral("lead_source"), QString()},
                    {QStringLiteral("addedBy"), staff}});
}

void CrmLandingController::getData(int page, int pageSize) {
    pageNo.set(page);
    limit.set(pageSize);
}

QCoro::Task<> CrmLandingController::exportToCsv() {
    const SessionState* s = SessionState::current();
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    co_await ExportHelper().plutoToExcel(QStringLiteral("Stage Items"), grid.gridState(), {}, business);
}

QCoro::Task<> CrmLandingController::exportToPdf() {
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(QStringLiteral("Stage Items"), grid.gridState());
}

QCoro::Task<> CrmLandingController::onDragStageItemHandler(int stageIndex, int oldIndex, int newIndex) {
    if (stageIndex < 0 || stageIndex >= stages.size()) co_return;
    // This is a working copy: the move is made on it and shows on the board once replace puts it
    // back.
    StageModel stage = stages.at(stageIndex);
    if (oldIndex < 0 || oldIndex >= stage.stageItemLines.size()) co_return;
    // newIndex names a gap, and taking the lead out shifts the later ones up by one. From place 1,
    // gap 3 gives place 2; from place 3, gap 1 stays 1. Gaps 1 and 2 both leave the lead at place
    // 1 where it is.
    const int to = oldIndex < newIndex ? newIndex - 1 : newIndex;
    if (to == oldIndex || to < 0 || to >= stage.stageItemLines.size()) co_return;  // dropped where it was
    // Read before the move, since oldIndex points at a different lead afterwards.
    const QString leadId = stage.stageItemLines.at(oldIndex).id.value_or(QString());
    stage.stageItemLines.move(oldIndex, to);
    stages.replace(stageIndex, stage);
    const auto leadIds = [](const StageModel& s) {
        QStringList ids;
        for (const StageItemModel& l : s.stageItemLines) ids << l.id.value_or(QString());
        return ids;
    };
    const QString stageId = stage.id.value_or(QString());
    // The order after the local move, kept by id so that it can be compared with the reloaded
    // stage, which is also looked up by id because its position may have changed.
    const QStringList wanted = leadIds(stage);
    QPointer<CrmLandingController> self(this);
    // The event carries newIndex as the gap it came in as, not the adjusted place: a move from 1
    // to 2 is sent as oldIndex 1, newIndex 3.
    const QJsonObject payload{
        {QStringLiteral("id"), leadId}, {QStringLiteral("oldIndex"), oldIndex}, {QStringLiteral("newIndex"), newIndex}};
    // The server answers the event once the new order is kept; the board then shows what it holds
    // (and again if the answer comes only after the wait).
    co_await SocketService::emitWithAckAwaited(QStringLiteral("onStageItemIndexUpdated"), payload, 2000, [self] {
        if (self) fire(self->getPipelines());
    });
    if (!self) co_return;
    co_await getPipelines();
    if (!self) co_return;
    // The board shows the order the server holds: a reorder it did not keep is told, not just undone.
    for (const StageModel& now : self->stages.value())
        if (now.id.value_or(QString()) == stageId && leadIds(now) != wanted)
            snackbarV2(AlertType::error, QStringLiteral("The new order of the leads was not saved"));
}

QCoro::Task<> CrmLandingController::onDragStageItemToStageHandler(QString sourceStageId, int index,
                                                                  QString targetStageId, bool isMobile) {
    if (sourceStageId == targetStageId) co_return;
    int source = -1;
    for (int i = 0; i < stages.size(); ++i)
        if (stages.at(i).id && *stages.at(i).id == sourceStageId) {
            source = i;
            break;
        }
    // A lead of no known stage (or no place in it) is not sent: the server would get an empty id.
    if (source < 0 || index < 0 || index >= stages.at(source).stageItemLines.size()) co_return;
    // The guard is taken before the lead leaves its column, so a refused move changes nothing on
    // the board. It lives to the end of the coroutine and therefore spans the reload as well as
    // the request.
    const SaveInFlight sending(this, isChangingStage);
    if (!sending) {
        snackbarV2(AlertType::error, QStringLiteral("Please Wait While We Save Changes"));
        co_return;
    }
    StageModel stage = stages.at(source);
    // The lead is taken out of its source but not put into the target; it reappears with the
    // reload, in whichever stage the server has it.
    const StageItemModel lead = stage.stageItemLines.takeAt(index);
    stages.replace(source, stage);
    changingStageIds.set({sourceStageId, targetStageId});
    QPointer<CrmLandingController> self(this);
    // The result is not examined, because the stages are reloaded after a failure as well as after
    // a success.
    co_await changeStageHandler(lead.id.value_or(QString()), targetStageId, isMobile);
    if (!self) co_return;
    changingStageIds.set({});
    co_await getStages();
}

QCoro::Task<bool> CrmLandingController::changeStageHandler(QString leadId, QString stageId, bool isMobile) {
    auto call = CrmServices::updateLEAD(CrmServices::LeadMove{.leadId = leadId, .stageId = stageId});
    const bool done = co_await std::move(call);
    // isMobile affects this message alone; a failure shows nothing here and is returned as false.
    if (done && isMobile) snackbarV2(AlertType::success, QStringLiteral("Lead Stage Updated"));
    co_return done;
}

void CrmLandingController::onDragStageHandler(int oldIndex, int newIndex) {
    if (oldIndex < 0 || oldIndex >= stages.size()) return;
    // newIndex is a gap here too: column 0 dropped at gap 2 lands at place 1, and at gap 1 it
    // stays put.
    const int to = oldIndex < newIndex ? newIndex - 1 : newIndex;
    if (to < 0 || to >= stages.size() || to == oldIndex) return;
    stages.move(oldIndex, to);
    pipelines.refresh();
}

QColor CrmLandingController::getStringToColor(const QString& text) {
    return stageColor(text);
}

QColor CrmLandingController::getTypeColor(const StageModel& stage, bool dark) {
    const QString type = stage.type.value_or(QString());
    // The match is exact, so a stage with no type or a differently spelled one takes the theme's
    // text colour.
    if (type == QLatin1String("Closed Won") || type == QLatin1String("Closed Lost"))
        return getStringToColor(stage.color.value_or(QString()));
    return dark ? QColor(Qt::white) : QColor::fromRgba(0xFF111111u);
}

PipeLineModel CrmLandingController::selectedPipeline() const {
    const int i = selectedPipelineIndex.value();
    return i >= 0 && i < pipelines.size() ? pipelines.at(i) : PipeLineModel{};
}

void CrmLandingController::addPipeLinePageHander(bool edit) {
    Q_ASSERT(openPipelineDialog);
    if (!openPipelineDialog) return;
    // The dialog may outlive this controller, so the callback holds a weak pointer and does
    // nothing once it is gone.
    QPointer<CrmLandingController> self(this);
    const auto reload = [self] {
        if (self) start(self->getPipelines());
    };
    if (edit) {
        // Editing needs an existing pipeline, while creating one must also work from an empty
        // list.
        if (pipelines.isEmpty()) return;
        openPipelineDialog(selectedPipeline(), reload);
    } else {
        openPipelineDialog(std::nullopt, reload);
    }
}

void CrmLandingController::openLead(std::optional<StageItemModel> lead, std::optional<StageModel> stage) {
    // There is no assertion here, unlike for the other dialogs, because openLeadDialog may
    // legitimately be unset.
    if (!openLeadDialog || pipelines.isEmpty()) return;
    QPointer<CrmLandingController> self(this);
    // A given lead means editing it; none means creating one in the given stage.
    const bool edit = lead.has_value();
    openLeadDialog(edit, std::move(lead), selectedPipeline(), std::move(stage), [self] {
        if (self) start(self->getStages());
    });
}

void CrmLandingController::openStageEditor() {
    Q_ASSERT(openStageManager);
    if (!openStageManager || pipelines.isEmpty()) return;
    QPointer<CrmLandingController> self(this);
    openStageManager(selectedPipeline(), [self] {
        // The manager changes stages and not the list of pipelines, so reloading the stages is
        // enough.
        if (self) start(self->getStages());
    });
}

}  // namespace kemora
