// The pipelines settings page ("/crm-pipelines-settings"): every pipeline of the business, active or
// not, as grid rows (large windows) and cards (small), with the active switch and the row actions
// "Edit" and "Manage Stages". No request removes a pipeline, so there is no "Delete". The whole
// list comes in one request; the pager shows it as one page with its real counts.
#pragma once

#include "app/data/models/crm_pipeline_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QStringList>

namespace kemora {

class CrmPipelinesSettingsController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    Rx<bool> isUpdating{false};       // a status change is on its way
    RxList<PipeLineModel> pipelines;  // in the answer's order
    ListGridState grid;

    static QStringList pipelineActions() { return {QStringLiteral("Edit"), QStringLiteral("Manage Stages")}; }
    // Set by the binding that makes this controller: how the pipeline form's and the stage manager's
    // controllers are made (each with its dialog).
    Registry::Builder pipelineForm, stageManager;

    void onInit() override;
    void getTableHead();
    // Loads every pipeline; only the latest answer is kept, a failed one keeps the list.
    QCoro::Task<> getData();
    void getPageData(int page, int pageSize);
    GridRow rowOf(const PipeLineModel& pipeline, int position) const;
    // The listed pipeline of that id (an empty one when none is).
    PipeLineModel pipelineById(const QString& id) const;
    // Flips the pipeline's active flag (a missing one counts as off) and sends it; reloads after a
    // success, flips it back after a refusal. One change at a time.
    QCoro::Task<bool> statusChangeHandler(QString pipelineId);
    // Runs the row action of `index` ("Edit" 0, "Manage Stages" 1) on the pipeline.
    void runAction(int index, const QString& pipelineId);

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
