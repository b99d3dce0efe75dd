/*
 * Loads the pipeline list and acts on its rows. onInit() sets up the columns whose keys rowOf()
 * fills, then starts getData(), which replaces the list and the pager's counts. A successful
 * status change starts that load again, and both row actions hand it to their dialog as a
 * callback. The controller may be destroyed during a request, so a QPointer is checked before its
 * members are used again.
 */
#include "app/modules/crm/crm_pipelines_settings/controllers/crm_pipelines_settings_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/modules/crm/kit/controllers/create_pipeline_controller.h"
#include "app/modules/crm/kit/controllers/manage_stage_controller.h"
#include "app/platform/save_in_flight.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

void CrmPipelinesSettingsController::onInit() {
    getTableHead();
    auto task = getData();
    Q_UNUSED(task);
}

void CrmPipelinesSettingsController::getTableHead() {
    QList<GridColumn>& columns = grid.tableColumns;
    // Clearing first lets this run again without doubling the columns.
    columns.clear();
    columns << hiddenIdColumn() << serialNumberColumn();
    columns << GridColumn{.key = QStringLiteral("name"),
                          .title = QStringLiteral("Name"),
                          .width = {250, false},
                          .minWidth = {250, false}};
    columns << GridColumn{
        .key = QStringLiteral("pluralName"), .title = QStringLiteral("Plural Name"), .width = {200, false}};
    columns << GridColumn{
        .key = QStringLiteral("singularName"), .title = QStringLiteral("Singular Name"), .width = {200, false}};
    columns << GridColumn{.key = QStringLiteral("isActive"),
                          .title = QStringLiteral("Status"),
                          .width = {100, false},
                          .enableSorting = false};
    columns << GridColumn{
        .key = QStringLiteral("action"), .title = QStringLiteral("•••"), .width = {200, false}, .enableSorting = false};
}

QCoro::Task<> CrmPipelinesSettingsController::getData() {
    QPointer<CrmPipelinesSettingsController> self(this);
    // Loads can overlap: if load 1 still waits when load 2 raises the counter to 2, answer 1 finds
    // 1 != 2 and leaves the list and isLoading to load 2.
    const quint64 generation = ++m_generation;
    isLoading.set(true);
    auto call = CrmServices::getAllPipelines(false);
    const std::optional<QList<PipeLineModel>> answer = co_await std::move(call);
    if (!self || generation != m_generation) co_return;
    if (answer) {
        pipelines.assign(*answer);
        const int n = int(answer->size());
        // 12 pipelines give from 1, to 12 and one page; an empty list gives 0 for all three.
        from.set(n ? 1 : 0);
        to.set(n);
        totalPages.set(n ? 1 : 0);
        totalDocs.set(n);  // last: the pager is rebuilt on it
    }
    isLoading.set(false);
}

// The page and size are only stored for the pager; the request takes neither, so the whole list is
// loaded again.
void CrmPipelinesSettingsController::getPageData(int page, int pageSize) {
    pageNo.set(page);
    limit.set(pageSize);
    auto task = getData();
    Q_UNUSED(task);
}

GridRow CrmPipelinesSettingsController::rowOf(const PipeLineModel& p, int position) const {
    const QString id = p.id.value_or(QString());
    return makeRow(grid.tableColumns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("name"), p.name.value_or(QString())},
                    {QStringLiteral("pluralName"), p.pluralName.value_or(QStringLiteral("N/A"))},
                    {QStringLiteral("singularName"), p.singularName.value_or(QStringLiteral("N/A"))},
                    {QStringLiteral("isActive"), p.isActive.value_or(false)},
                    {QStringLiteral("action"), QString()}});
}

PipeLineModel CrmPipelinesSettingsController::pipelineById(const QString& id) const {
    for (const PipeLineModel& p : pipelines)
        if (p.id && *p.id == id) return p;
    // The empty model has no id, which is how runAction() recognises an unknown pipeline.
    return {};
}

QCoro::Task<bool> CrmPipelinesSettingsController::statusChangeHandler(QString pipelineId) {
    int row = -1;
    for (int i = 0; i < pipelines.size(); ++i)
        if (pipelines.at(i).id && *pipelines.at(i).id == pipelineId) row = i;
    if (row < 0) co_return false;
    const SaveInFlight saving(this, isUpdating);
    // A second change stops here, before the list is touched.
    if (!saving) co_return false;
    QPointer<CrmPipelinesSettingsController> self(this);
    PipeLineModel p = pipelines.at(row);
    const bool was = p.isActive.value_or(false);
    p.isActive = !was;
    // The row flips before the request is sent, so the switch answers at once.
    pipelines.replace(row, p);
    auto call = CrmServices::updatePipeLine(p);
    const bool done = co_await std::move(call);
    if (!self) co_return done;
    if (done) {
        // The reload is not awaited: the caller gets true while the list may still be loading.
        auto reload = getData();
        Q_UNUSED(reload);
        co_return true;
    }
    // Refused: the switch shows what the server still holds.
    for (int i = 0; i < pipelines.size(); ++i)
        if (pipelines.at(i).id && *pipelines.at(i).id == pipelineId) {
            // The row is searched again by id, since a load during the wait may have moved or
            // dropped it. Only the flag goes back, so newer values in the other fields stay.
            PipeLineModel back = pipelines.at(i);
            back.isActive = was;
            pipelines.replace(i, back);
        }
    co_return false;
}

void CrmPipelinesSettingsController::runAction(int index, const QString& pipelineId) {
    const PipeLineModel p = pipelineById(pipelineId);
    if (!p.id) return;
    QPointer<CrmPipelinesSettingsController> self(this);
    const auto reload = [self] {
        if (!self) return;
        auto t = self->getData();
        Q_UNUSED(t);
    };
    if (index == 0) CreatePipelineController::fresh(pipelineForm)->addPipeLineHandler(reload, p);
    if (index == 1) PipelineStagesController::fresh(stageManager)->addStageHandler(p, reload);
}

}  // namespace kemora
