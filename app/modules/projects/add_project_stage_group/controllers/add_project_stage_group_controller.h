// The stage-group form: a new group, or one handed over by the stage-group list to edit. Opened
// with ["/add-project-stage-group", edit flag, the group or nothing, the callback run when the form
// closes]; other arguments give an empty add form. A stage line is put together in the table's last
// row (a chosen stage and its percentage), then its task lines on their page, and added at once.
#pragma once

#include "app/data/models/project_model.h"
#include "app/modules/projects/kit/controllers/add_project_task_line_controller.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>

namespace kemora {

class AddProjectStageGroupController : public Controller {
    Q_OBJECT
public:
    AddProjectStageGroupController();

    // Set by the binding that makes this controller: goes back one page; the task-line page.
    std::function<void()> closeForm;
    AddProjectTaskLineController::PageOpener openTaskLines;

    Rx<bool> isEditMode{false};
    Rx<bool> isSaving{false};
    Rx<ProjectStageGroupModel> stageGroup;
    TextController nameText;
    Rx<ProjectStageModel> entryStage;  // the chosen stage; cleared when its name is typed over
    TextController entryStageText;
    TextController entryPercentageText;
    FocusNode addButtonFocus, stageFocus, percentageFocus;
    std::function<void()> onClosed;

    void onInit() override;
    void onClose() override;
    void setArguments(const QVariant& arguments);
    void selectStage(const ProjectStageModel& stage);
    // Checks the entry row, opens the task-line page and adds the line it gives.
    QCoro::Task<bool> addTaskLineDialog();
    void staticDataResetHandler();
    void stageRemoveHandler(int index);
    QByteArray saveBody() const;
    bool hasUnsavedEntries() const;
    QCoro::Task<bool> saveHandler();

private:
    QByteArray m_saved;
};

}  // namespace kemora
