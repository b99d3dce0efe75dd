// The "Manage Stages" side dialog: the ordered stages of one pipeline, renamed, recoloured,
// reordered, deleted and added, then saved as one list. A save needs a stage of each kind ("Open",
// "Closed Won", "Closed Lost"), asked in that order; `onSaved` runs after every save attempt that
// got past those rules, refused or not. Every opening starts from a fresh controller.
#pragma once

#include "app/data/models/crm_pipeline_model.h"
#include "app/platform/controller.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QStringList>
#include <functional>

namespace kemora {

class PipelineStagesController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};  // the stages load
    Rx<bool> isSaving{false};
    RxList<crm_pipeline_model::StageModel> stages;  // display and save order
    TextController stageNameController;
    Rx<QString> selectedType;
    Rx<QString> selectedColor{QStringLiteral("0xFF7c5ee9")};
    Rx<QString> addError;            // the "Add Stage" section's message ("" when none)
    Rx<bool> showNameErrors{false};  // a save found a stage without a name
    Rx<PipeLineModel> pipeline;
    std::function<void()> onSaved;

    static QStringList stageTypes() {
        return {QStringLiteral("Open"), QStringLiteral("Closed Won"), QStringLiteral("Closed Lost")};
    }

    // Set by the binding that makes this controller: the dialog and its closing.
    std::function<void(PipelineStagesController*)> openDialog;
    std::function<void()> closeDialog;
    // Removes a registered one and registers a new one, made by `builder`.
    static PipelineStagesController* fresh(Registry::Builder builder);

    void addStageHandler(const PipeLineModel& p, std::function<void()> saved);
    QCoro::Task<> getStages(QString pipelineId);
    // Appends the "Add Stage" section's stage; false (and `addError`) when its name or kind is missing.
    bool createStageHandler();
    // The stage dragged from `oldIndex` to the gap `newIndex` (counted before it is taken out).
    void moveStage(int oldIndex, int newIndex);
    // Whether deleting the stage at `index` asks first: only a stage the server has.
    bool deleteAsks(int index) const;
    void removeStage(int index);
    void setName(int index, const QString& name);
    void setColor(int index, const QString& color);
    // The message a save is refused with for missing kinds, or "" when every kind is there.
    QString missingKindMessage() const;
    // "Save": the kind rules, then the save, then `onSaved`. True when the server kept the stages.
    QCoro::Task<bool> save();
    void cancel();
};

}  // namespace kemora
