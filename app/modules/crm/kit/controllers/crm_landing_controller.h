// The CRM home's shared state while "/crm-landing" is open: the active pipelines, the stages of the
// selected pipeline with their leads (the board's columns), the flat lead list of the table, the CRM
// settings (contact form lines, lead sources) and the user roles. The CRM dialogs and pages find it
// by type, read these and call getStages or getPipelines after they save.
//
// Loads keep only the latest answer: an older pipeline or stage answer that lands after a newer
// request was made is dropped. Moves on the board are sent, then the stages are reloaded from the
// server (the board keeps no order of its own):
//   - to another stage: PATCH "crm/lead/update" {"_id", "parent"}, reload after the answer; one move
//     at a time (a second is refused while one is sent), both columns busy meanwhile;
//   - inside a stage: the live event "onStageItemIndexUpdated" {"id", "oldIndex", "newIndex"} with an
//     acknowledgement request, reload after the acknowledgement or 2 s.
#pragma once

#include "app/data/models/crm_pipeline_model.h"
#include "app/data/models/crm_settings_model.h"
#include "app/data/models/user_role_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>

namespace kemora {

using crm_pipeline_model::StageModel;

class CrmLandingController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Sections of the home: 0 dashboard, 1 pipelines (the board), 2 contacts, 3 reminders, 4 settings.
    Rx<int> selectedSection{0};
    Rx<bool> isBoardView{true};
    Rx<bool> isChangingStage{false};
    Rx<QStringList> changingStageIds;  // source, then target, while a move to another stage is sent
    Rx<int> selectedPipelineIndex{0};
    Rx<QString> selectedPipelineId;
    RxList<PipeLineModel> pipelines;
    RxList<UserRoleModel> userRoles;
    RxList<StageModel> stages;      // each with its leads, in board order
    Rx<int> selectedStageIndex{0};  // the stage the small layout shows
    Rx<CrmSettingsModel> crmSettings;
    RxList<StageItemModel> stageItems;  // every lead of every stage, each with its parentStage set
    Rx<int> pageNo{0};
    Rx<int> limit{25};
    ListGridState grid;  // the lead table's columns and the live grid's snapshot (exports)

    // Set by the binding that makes this controller, with its module's views (a controller includes no view).
    // How the contacts list the home holds is made (with its dialogs and export).
    Registry::Builder contactsList;
    // The pipeline dialog: create (no pipeline) or edit, running `onSaved` after a save.
    std::function<void(std::optional<PipeLineModel> pipeline, std::function<void()> onSaved)> openPipelineDialog;
    // The stage manager of `pipeline`, running `onSaved` after its save.
    std::function<void(PipeLineModel pipeline, std::function<void()> onSaved)> openStageManager;
    // The lead dialog (create in `stage`, or edit `lead`), which comes with the lead screens; the
    // board shows its buttons only once it is set. `onChanged` reloads the stages.
    std::function<void(bool edit, std::optional<StageItemModel> lead, PipeLineModel pipeline,
                       std::optional<StageModel> stage, std::function<void()> onChanged)>
        openLeadDialog;
    // The PDF export of a grid under a title (the export options dialog).
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    void onInit() override;
    // Reloads the settings; on failure they stay as they were.
    QCoro::Task<> getCrmSettings();
    // The lead sources of the settings; empty when there are none.
    QList<LeadSourceModel> leadSources() const { return crmSettings.value().leadSources; }
    QCoro::Task<> getUserRoles();
    // The active pipelines, then the stages of the selected one. A reload with fewer pipelines than
    // the kept index selects the first; an empty answer loads no stages and keeps the old ones.
    QCoro::Task<> getPipelines();
    // Empties the stages, loads those of selectedPipelineId and rebuilds the lead list.
    QCoro::Task<> getStages();
    void selectPipeline(int index);
    void selectSection(int index);

    void getTableHead();
    // stageItems from stages: every lead once, stage by stage, with its parentStage.
    void setTableDataHandler();
    // The lead table's row of `lead` at `position` (from 1).
    GridRow leadRow(const StageItemModel& lead, int position) const;
    // The pager's change: stores the page and its size; the table holds every lead already.
    void getData(int page, int pageSize);
    QCoro::Task<> exportToCsv();  // an Excel workbook, titled "Stage Items"
    QCoro::Task<> exportToPdf();

    // A lead moved inside stage `stageIndex` from `oldIndex` to the gap `newIndex` (counted before
    // the lead is taken out: one place down is oldIndex + 2). The lead is shown at its new place
    // until the reload.
    QCoro::Task<> onDragStageItemHandler(int stageIndex, int oldIndex, int newIndex);
    // A lead dropped from stage `sourceStageId` (at `index` there) on stage `targetStageId`. Its own
    // stage, a source no stage has, or a move while another is sent: nothing is sent.
    QCoro::Task<> onDragStageItemToStageHandler(QString sourceStageId, int index, QString targetStageId,
                                                bool isMobile = false);
    // Sends the lead's new stage; "Lead Stage Updated" for a change from the small sheet. True on success.
    QCoro::Task<bool> changeStageHandler(QString leadId, QString stageId, bool isMobile);
    // Reorders the columns on screen only (the next load restores the server's order).
    void onDragStageHandler(int oldIndex, int newIndex);

    // The colour of a stage: its colour text read as "0x" + AARRGGBB, 0xFF7C5EE9 when it cannot be read.
    static QColor getStringToColor(const QString& text);
    // The colour of a stage's name: its own for "Closed Won" and "Closed Lost", else the text colour
    // (near-black, white in the dark theme).
    static QColor getTypeColor(const StageModel& stage, bool dark);

    // The selected pipeline (an empty one when there is none).
    PipeLineModel selectedPipeline() const;
    void addPipeLinePageHander(bool edit);
    // The lead dialog for a new lead in `stage`, or for `lead`; reloads the stages after a change.
    void openLead(std::optional<StageItemModel> lead, std::optional<StageModel> stage);
    void openStageEditor();

private:
    quint64 m_pipelineGeneration = 0;
    quint64 m_stageGeneration = 0;
};

}  // namespace kemora
