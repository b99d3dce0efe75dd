/*
 * Holds a stage group while it is edited, collects new stage lines from an entry row and saves the
 * whole group. selectStage and the percentage field fill the entry, addTaskLineDialog turns it
 * into a line once the task-line page returns, and saveHandler sends the result. Unsaved work is
 * detected by comparing the JSON from saveBody with the copy in m_saved, so that copy is renewed
 * after loading and after each successful save.
 */
#include "app/modules/projects/add_project_stage_group/controllers/add_project_stage_group_controller.h"

#include "app/data/api/services/project_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/projects/kit/controllers/add_project_task_line_controller.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QPointer>
#include <cmath>

namespace kemora {

namespace {

// Gives no value for text that is not a finite number: "12.5" gives 12.5, while "." and an empty
// text give nothing.
std::optional<double> percentValue(const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

AddProjectStageGroupController::AddProjectStageGroupController() {
    // A share above the whole is written as the whole.
    entryPercentageText.text.subscribe(this, [this] {
        const QString t = entryPercentageText.text.value();
        if (t.isEmpty()) return;
        // For example, "150" becomes "100". The rewritten text is not above 100, so being notified
        // again by this change does nothing more.
        if (const auto v = percentValue(t); v && *v > 100) entryPercentageText.setText(QStringLiteral("100"));
    });
    // Typing over the chosen stage's name leaves no stage chosen: a line needs a real stage.
    entryStageText.text.subscribe(this, [this] {
        const ProjectStageModel& s = entryStage.value();
        // With "Design" chosen, deleting one letter leaves "Desig", which no longer matches, and
        // the choice is dropped. An entry without an id counts as no choice and is left alone.
        if (s.id && entryStageText.text.value() != s.name.value_or(QString())) entryStage.set(ProjectStageModel{});
    });
    // Gives a blank form a baseline too, so it does not count as changed when setArguments rejects
    // its arguments and returns early.
    m_saved = saveBody();
}

void AddProjectStageGroupController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void AddProjectStageGroupController::onClose() {
    if (onClosed) onClosed();
}

void AddProjectStageGroupController::setArguments(const QVariant& arguments) {
    if (!verifyArgumentsHandler(QStringLiteral("/add-project-stage-group"), arguments)) return;
    const QVariantList list = arguments.toList();
    if (list.size() > 1) isEditMode.set(list.value(1).toBool());
    if (list.size() > 2 && list.value(2).canConvert<ProjectStageGroupModel>())
        stageGroup.set(list.value(2).value<ProjectStageGroupModel>());
    if (list.size() > 3 && list.value(3).canConvert<RouteCallback>()) onClosed = list.value(3).value<RouteCallback>();
    nameText.setText(stageGroup.value().name.value_or(QString()));
    // Must follow nameText.setText, since saveBody takes the name from the field; taken earlier,
    // an untouched group would look edited.
    m_saved = saveBody();
}

void AddProjectStageGroupController::selectStage(const ProjectStageModel& stage) {
    // The stage goes in before its text, so the text subscription finds a matching name and keeps
    // the choice.
    entryStage.set(stage);
    entryStageText.setText(stage.name.value_or(QString()));
}

QCoro::Task<bool> AddProjectStageGroupController::addTaskLineDialog() {
    // Stage and percentage are both copied before the await, so the line gets the values that were
    // checked even if the entry row changes meanwhile.
    const ProjectStageModel stage = entryStage.value();
    if (stage.id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please project select stage"));
        co_return false;
    }
    const QString text = entryPercentageText.text.value();
    if (text.isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please enter percentage"));
        co_return false;
    }
    // A lone point is no share: nothing is added, and the task lines are not asked for in vain.
    const std::optional<double> percent = percentValue(text);
    if (!percent) co_return false;
    QPointer<AddProjectStageGroupController> self(this);
    const std::optional<TaskLines> tasks = co_await AddProjectTaskLineController::taskLinesPage(openTaskLines);
    // Without task lines nothing is added, and the entry row keeps its stage and percentage for
    // another try.
    if (!self || !tasks) co_return false;
    project_model::StageLine line;
    line.stage = stage;
    line.percentage = *percent;
    line.tasks = *tasks;
    stageGroup.update([&line](ProjectStageGroupModel& g) { g.stageLines.append(line); });
    // Leftover entry text counts as unsaved in hasUnsavedEntries, so it has to go once the line is
    // in the group.
    staticDataResetHandler();
    co_return true;
}

void AddProjectStageGroupController::staticDataResetHandler() {
    entryStage.set(ProjectStageModel{});
    entryPercentageText.clear();
    entryStageText.clear();
}

void AddProjectStageGroupController::stageRemoveHandler(int index) {
    if (index < 0 || index >= stageGroup.value().stageLines.size()) return;
    stageGroup.update([index](ProjectStageGroupModel& g) { g.stageLines.removeAt(index); });
}

QByteArray AddProjectStageGroupController::saveBody() const {
    // Works on a copy, so asking for unsaved entries never alters the group or notifies its
    // subscribers.
    ProjectStageGroupModel g = stageGroup.value();
    g.name = nameText.text.value();
    g.isPrivate = true;
    return QJsonDocument(g.toJson()).toJson(QJsonDocument::Compact);
}

bool AddProjectStageGroupController::hasUnsavedEntries() const {
    return saveBody() != m_saved || !entryStageText.text.value().isEmpty() ||
           !entryPercentageText.text.value().isEmpty();
}

QCoro::Task<bool> AddProjectStageGroupController::saveHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    QPointer<AddProjectStageGroupController> self(this);
    const PageWatch page;
    const bool edit = isEditMode.value();
    // The typed name lives only in the text field until here; it is written into the group because
    // toSave is copied from the group.
    stageGroup.update([this](ProjectStageGroupModel& g) {
        g.name = nameText.text.value();
        g.isPrivate = true;
    });
    const QByteArray body = saveBody();
    const ProjectStageGroupModel toSave = stageGroup.value();
    const bool saved = edit ? co_await ProjectServices::updateStageGroup(toSave.id.value_or(QString()), toSave)
                            : co_await ProjectServices::createStageGroup(toSave);
    // A refusal (the service has told it) keeps the form with its data.
    if (!saved) co_return false;
    // Uses the body taken before the await, so anything changed while the save was running still
    // counts as unsaved.
    if (self) m_saved = body;
    Q_ASSERT(!self || closeForm);
    if (self && page.stillShown() && closeForm) closeForm();
    snackbarV2(AlertType::success, edit ? QStringLiteral("Project Stage Group Updated Successfully")
                                        : QStringLiteral("Project Stage Group Added Successfully"));
    co_return true;
}

}  // namespace kemora
