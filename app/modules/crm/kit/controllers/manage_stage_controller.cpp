/*
 * Edits the stages of one pipeline as a local list and sends the whole list on save.
 * addStageHandler stores the pipeline and the opener's callback, starts loading and opens the
 * dialog; the other methods then change the list in memory. Nothing reaches the server before
 * save, which first requires one stage of each kind and a name on each stage.
 */
#include "app/modules/crm/kit/controllers/manage_stage_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

using crm_pipeline_model::StageModel;

PipelineStagesController* PipelineStagesController::fresh(Registry::Builder builder) {
    Registry& r = Registry::instance();
    // Any earlier instance is removed first, so unsaved edits and the old callback do not carry
    // over to this opening.
    if (r.isRegistered<PipelineStagesController>()) r.remove<PipelineStagesController>(true);
    r.lazyPut<PipelineStagesController>(std::move(builder));
    return r.find<PipelineStagesController>();
}

void PipelineStagesController::addStageHandler(const PipeLineModel& p, std::function<void()> saved) {
    onSaved = std::move(saved);
    pipeline.set(p);
    // The load is not awaited, so the dialog opens without waiting for the stages; isLoading tells
    // it that they are still on their way.
    auto load = getStages(p.id.value_or(QString()));
    Q_UNUSED(load);
    Q_ASSERT(openDialog);
    if (openDialog) openDialog(this);
}

QCoro::Task<> PipelineStagesController::getStages(QString pipelineId) {
    QPointer<PipelineStagesController> self(this);
    isLoading.set(true);
    auto call = CrmServices::getStages(pipelineId);
    const auto answer = co_await std::move(call);
    if (!self) co_return;
    // A failed load leaves the list as it was, but isLoading is still cleared below.
    if (answer) stages.assign(*answer);
    isLoading.set(false);
}

bool PipelineStagesController::createStageHandler() {
    // The trimmed text serves the emptiness test; the stage itself takes the name as typed.
    const QString name = stageNameController.text.value().trimmed();
    if (name.isEmpty()) {
        addError.set(QStringLiteral("This field can't be empty"));
        return false;
    }
    if (selectedType.value().isEmpty()) {
        addError.set(QStringLiteral("field required"));
        return false;
    }
    StageModel stage;
    stage.name = stageNameController.text.value();
    stage.type = selectedType.value();
    stage.color = selectedColor.value();
    // The new stage has no id, which is how deleteAsks tells it from one the server already holds.
    stages.append(stage);
    addError.set(QString());
    stageNameController.clear();
    selectedType.set(QString());
    selectedColor.set(QStringLiteral("0xFF7c5ee9"));
    return true;
}

void PipelineStagesController::moveStage(int oldIndex, int newIndex) {
    if (oldIndex < 0 || oldIndex >= stages.size()) return;
    // newIndex is a gap counted before the stage is taken out: with three stages, moving 0 to gap
    // 3 gives place 2, the last one.
    const int to = oldIndex < newIndex ? newIndex - 1 : newIndex;
    if (to < 0 || to >= stages.size() || to == oldIndex) return;
    stages.move(oldIndex, to);
}

bool PipelineStagesController::deleteAsks(int index) const {
    return index >= 0 && index < stages.size() && stages.at(index).id.has_value();
}

void PipelineStagesController::removeStage(int index) {
    if (index >= 0 && index < stages.size()) stages.removeAt(index);
}

void PipelineStagesController::setName(int index, const QString& name) {
    if (index < 0 || index >= stages.size()) return;
    // The change is made on a copy and put back with replace, so it goes through the observable
    // list.
    StageModel s = stages.at(index);
    s.name = name;
    stages.replace(index, s);
}

void PipelineStagesController::setColor(int index, const QString& color) {
    if (index < 0 || index >= stages.size()) return;
    StageModel s = stages.at(index);
    s.color = color;
    stages.replace(index, s);
}

QString PipelineStagesController::missingKindMessage() const {
    const auto has = [this](const char* type) {
        for (const StageModel& s : stages)
            if (s.type.value_or(QString()) == QLatin1String(type)) return true;
        return false;
    };
    // One missing kind is reported at a time, in this order, so an empty list asks for an Open
    // stage first.
    if (!has("Open")) return QStringLiteral("Please Add At Least One Open Stage");
    if (!has("Closed Won")) return QStringLiteral("Please Add At Least One Closed Won Stage");
    if (!has("Closed Lost")) return QStringLiteral("Please Add At Least One Closed Lose Stage");
    return {};
}

QCoro::Task<bool> PipelineStagesController::save() {
    const QString missing = missingKindMessage();
    if (!missing.isEmpty()) {
        snackbarV2(AlertType::error, missing);
        // This is the one return that does not run the opener's callback.
        co_return false;
    }
    QPointer<PipelineStagesController> self(this);
    const PageWatch dialog;  // the manager: closed after the save only while it is still on top
    // Copied to a local because the controller, and onSaved with it, may be gone when the request
    // finishes.
    const std::function<void()> after = onSaved;
    bool done = false;
    {
        // The inner block ends this guard before the opener's callback runs.
        const SaveInFlight saving(this, isSaving);
        if (!saving) {
            snackbarV2(AlertType::error, QStringLiteral("Please Wait While We Save Changes"));
        } else {
            bool named = true;
            // createStageHandler refuses blank names, but setName does not, so each name is tested
            // again here.
            for (const StageModel& s : stages) named = named && !s.name.value_or(QString()).trimmed().isEmpty();
            showNameErrors.set(!named);
            if (named) {
                // The stages go out in their current order, which is how moves and removals reach
                // the server.
                auto call = CrmServices::addStages(pipeline.value().id.value_or(QString()), stages.value());
                done = co_await std::move(call);
                // A failure has been told by the services (the server's reason, else their text);
                // the manager then says the stages were not stored and stays open with the edits.
                if (self && done) {
                    if (closeDialog && dialog.stillShown()) closeDialog();
                    snackbarV2(AlertType::success, QStringLiteral("Stages Updating Success"));
                } else if (!done) {
                    snackbarV2(AlertType::error, QStringLiteral("Stages Updating Failed"));
                }
            }
        }
    }
    // The opener reloads whatever came of the save.
    if (after) after();
    co_return done;
}

void PipelineStagesController::cancel() {
    // The dialog is closed first because closeDialog belongs to the controller that the next line
    // removes.
    if (closeDialog) closeDialog();
    Registry::instance().remove<PipelineStagesController>(true);
}

}  // namespace kemora
