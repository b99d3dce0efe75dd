// The project form: a new project, or one handed over to edit with [true, the project, the callback
// run when the form closes] (the projects list, the project detail). Choices (client, group, staff,
// status, priority, the active flag) go into the project at once; the typed texts at save. Stages
// come one by one from the table's last row (a chosen stage, its percentage and its task lines) or
// from a stage group, which adds the stages the project lacks.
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

class AddProjectController : public Controller {
    Q_OBJECT
public:
    AddProjectController();

    static inline const QStringList statuses{QStringLiteral("Pending"), QStringLiteral("Processing"),
                                             QStringLiteral("Completed")};
    static inline const QStringList priorities{QStringLiteral("Low"), QStringLiteral("Normal"),
                                               QStringLiteral("Medium"), QStringLiteral("High")};

    // Set by the binding that makes this controller: a question whose "Yes" and "No" run the given
    // actions (each closes the question first), the way back from the form, and the task-line page.
    std::function<void(QString message, std::function<void()> onYes, std::function<void()> onNo)> confirm;
    std::function<void()> closeForm;
    AddProjectTaskLineController::PageOpener openTaskLines;

    Rx<bool> isEditMode{false};
    Rx<bool> isSaving{false};
    Rx<ProjectModel> project;
    TextController nameText, descriptionText, clientText, projectIdText, startDateText, endDateText, agreedAmountText,
        staffText, stageGroupText;
    FocusNode clientFocus, staffFocus, stageGroupFocus;
    TextController entryPercentageText;
    FocusNode entryPercentageFocus;
    TextController entryStageText;
    FocusNode entryStageFocus;
    Rx<ProjectStageModel> entryStage;  // cleared when its name is typed over
    Rx<QList<project_model::StageGroupTask>> entryTasks;
    std::function<void()> onClosed;
    // The small layout asks for no group; the layout shown says which rule holds.
    bool groupRequired = true;

    void onInit() override;
    void onClose() override;
    void setArguments(const QVariant& arguments);

    void selectClient(const AccountModel& account);
    void selectGroup(const QString& groupId);
    void selectStaff(const UserModel& user);
    void selectStatus(const QString& status);
    void selectPriority(const QString& priority);
    void setActive(bool active);

    void handleStageSlect(const ProjectStageModel& stage, int index = -1);
    // Adds the entry row as a stage; false (with the refusal told) when it cannot be.
    bool handleStageAdd();
    void handleStaicLineReset();
    QCoro::Task<> handleStaticLineTaskAdd();
    void handleRemoveStage(int index);
    void handleResetStageGroup();
    void handleStageGroupSelect(const ProjectStageGroupModel& group);
    void stageGroupSetter(const ProjectStageGroupModel& group);

    // The first problem of the required fields (the toast's text), or an empty text.
    QString requiredFieldsProblem() const;
    // The project with the typed texts and the current location copied in, as the save sends it.
    ProjectModel projectToSave() const;
    QByteArray saveBody() const;
    bool hasUnsavedEntries() const;
    QCoro::Task<bool> saveHandler();

private:
    QByteArray m_saved;
};

// "dd-MM-yyyy" of the day, local; empty without one.
QString projectDateText(const std::optional<QDateTime>& date);

}  // namespace kemora
