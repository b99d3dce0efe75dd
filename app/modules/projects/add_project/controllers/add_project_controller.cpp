#include "app/modules/projects/add_project/controllers/add_project_controller.h"

#include "app/data/api/services/project_services.h"
#include "app/data/models/project_report_model.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/projects/kit/controllers/add_project_task_line_controller.h"
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QPointer>
#include <cmath>

namespace kemora {

namespace {

std::optional<double> decimalValue(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Local midnight of a typed "dd-MM-yyyy" day; nothing for text that is no day.
std::optional<QDateTime> localMidnight(const QString& text) {
    const QDate day = QDate::fromString(text.trimmed(), QStringLiteral("dd-MM-yyyy"));
    if (!day.isValid()) return std::nullopt;
    return QDateTime(day, QTime(0, 0), Qt::LocalTime);
}

ProjectModel newProject() {
    ProjectModel p;
    p.isActive = true;
    return p;
}

}  // namespace

QString projectDateText(const std::optional<QDateTime>& date) {
    return date && date->isValid() ? date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

AddProjectController::AddProjectController() {
    project.set(newProject());
    entryStageText.text.subscribe(this, [this] {
        const ProjectStageModel& s = entryStage.value();
        if (s.id && entryStageText.text.value() != s.name.value_or(QString())) entryStage.set(ProjectStageModel{});
    });
    m_saved = saveBody();
}

void AddProjectController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void AddProjectController::onClose() {
    if (onClosed) onClosed();
}

void AddProjectController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    if (list.isEmpty()) return;
    if (list.value(0).toBool()) isEditMode.set(true);
    if (list.size() > 1 && list.value(1).canConvert<ProjectModel>()) {
        const ProjectModel p = list.value(1).value<ProjectModel>();
        project.set(p);
        nameText.setText(p.name.value_or(QString()));
        descriptionText.setText(p.description.value_or(QString()));
        clientText.setText(p.customer ? p.customer->name.value_or(QString()) : QString());
        projectIdText.setText(p.projectId.value_or(QString()));
        startDateText.setText(projectDateText(p.startDate));
        endDateText.setText(projectDateText(p.endDate));
        agreedAmountText.setText(p.agreedFee ? project_report_model::plainDecimalText(*p.agreedFee) : QString());
        staffText.setText(p.assignedStaff ? p.assignedStaff->name.value_or(QString()) : QString());
    }
    if (list.size() > 2 && list.value(2).canConvert<RouteCallback>()) onClosed = list.value(2).value<RouteCallback>();
    m_saved = saveBody();
}

void AddProjectController::selectClient(const AccountModel& account) {
    project.update([&account](ProjectModel& p) { p.customer = account; });
    clientText.setText(account.name.value_or(QString()));
}

void AddProjectController::selectGroup(const QString& groupId) {
    project.update([&groupId](ProjectModel& p) {
        if (groupId.isEmpty()) {
            p.group = {};
            return;
        }
        // The server keeps the group by its id: the rest of the record is not sent.
        ProjectGroupModel g;
        g.id = groupId;
        p.group = g;
    });
}

void AddProjectController::selectStaff(const UserModel& user) {
    project.update([&user](ProjectModel& p) { p.assignedStaff = user; });
    staffText.setText(user.name.value_or(QString()));
}

void AddProjectController::selectStatus(const QString& status) {
    project.update(
        [&status](ProjectModel& p) { p.status = status.isEmpty() ? std::nullopt : std::optional<QString>(status); });
}

void AddProjectController::selectPriority(const QString& priority) {
    project.update([&priority](ProjectModel& p) {
        p.priority = priority.isEmpty() ? std::nullopt : std::optional<QString>(priority);
    });
}

void AddProjectController::setActive(bool active) {
    project.update([active](ProjectModel& p) { p.isActive = active; });
}

void AddProjectController::handleStageSlect(const ProjectStageModel& stage, int index) {
    if (index != -1) return;
    entryStage.update([&stage](ProjectStageModel& s) { s = stage; });
    entryStageText.setText(stage.name.value_or(QString()));
}

bool AddProjectController::handleStageAdd() {
    const ProjectStageModel stage = entryStage.value();
    const bool chosen = !stage.id.value_or(QString()).isEmpty();
    const QString text = entryPercentageText.text.value();
    const std::optional<double> percent = decimalValue(text);
    ProjectModel p = project.value();
    // A text that is no number ("." alone) passes the checks as some share, then adds nothing.
    const QString refusal = project_model::addStage(
        p, chosen ? &stage : nullptr, text.isEmpty() ? std::nullopt : std::optional<double>(percent.value_or(0)),
        entryTasks.value());
    if (!refusal.isEmpty()) {
        snackbarV2(AlertType::error, refusal);
        return false;
    }
    if (!percent) return false;
    project.update([&p](ProjectModel& kept) { kept = p; });
    handleStaicLineReset();
    return true;
}

void AddProjectController::handleStaicLineReset() {
    entryPercentageText.clear();
    entryStage.set(ProjectStageModel{});
    entryStageText.clear();
    entryTasks.set({});
}

QCoro::Task<> AddProjectController::handleStaticLineTaskAdd() {
    QPointer<AddProjectController> self(this);
    const std::optional<TaskLines> tasks = co_await AddProjectTaskLineController::taskLinesPage(openTaskLines);
    if (self && tasks) entryTasks.update([&tasks](QList<project_model::StageGroupTask>& t) { t = *tasks; });
}

void AddProjectController::handleRemoveStage(int index) {
    Q_ASSERT(confirm);
    if (!confirm) return;
    QPointer<AddProjectController> self(this);
    confirm(
        QStringLiteral("Are You Sure Want To Remove Stage?"),
        [self, index] {
            if (!self || index < 0 || index >= self->project.value().stages.size()) return;
            self->project.update([index](ProjectModel& p) { p.stages.removeAt(index); });
        },
        [] {});
}

void AddProjectController::handleResetStageGroup() {
    Q_ASSERT(confirm);
    if (!confirm) return;
    QPointer<AddProjectController> self(this);
    confirm(
        QStringLiteral("Are You Sure Want To Clear Stages?"),
        [self] {
            if (!self) return;
            self->stageGroupText.clear();
            self->project.update([](ProjectModel& p) { p.stages.clear(); });
            self->entryTasks.set({});
        },
        [] {});
}

void AddProjectController::handleStageGroupSelect(const ProjectStageGroupModel& group) {
    if (!isEditMode.value()) {
        stageGroupSetter(group);
        return;
    }
    Q_ASSERT(confirm);
    if (!confirm) return;
    QPointer<AddProjectController> self(this);
    confirm(
        QStringLiteral("Changing the stage group will create new tasks for all new stages and old stages will not be "
                       "updated. Are you sure?"),
        [self, group] {
            if (self) self->stageGroupSetter(group);
        },
        [] {});
}

void AddProjectController::stageGroupSetter(const ProjectStageGroupModel& group) {
    project.update([&group](ProjectModel& p) { project_model::appendStagesFromGroup(p, group); });
}

QString AddProjectController::requiredFieldsProblem() const {
    const QString required = QStringLiteral("Please fill all the required fields");
    const ProjectModel& p = project.value();
    for (const TextController* t : {&nameText, &descriptionText, &agreedAmountText})
        if (t->text.value().trimmed().isEmpty()) return required;
    if (groupRequired && (!p.group || p.group->id.value_or(QString()).isEmpty())) return required;
    if (p.status.value_or(QString()).isEmpty() || p.priority.value_or(QString()).isEmpty()) return required;
    if (!decimalValue(agreedAmountText.text.value())) return required;
    if (!localMidnight(startDateText.text.value()) || !localMidnight(endDateText.text.value())) return required;
    if (*localMidnight(startDateText.text.value()) > *localMidnight(endDateText.text.value()))
        return QStringLiteral("The start date is after the end date");
    return {};
}

ProjectModel AddProjectController::projectToSave() const {
    ProjectModel p = project.value();
    const SessionState* session = SessionState::current();
    p.location = session ? session->selectedLocation.value().id : std::nullopt;
    p.name = nameText.text.value();
    p.description = descriptionText.text.value();
    p.projectId = projectIdText.text.value();
    p.agreedFee = decimalValue(agreedAmountText.text.value());
    p.startDate = localMidnight(startDateText.text.value());
    p.endDate = localMidnight(endDateText.text.value());
    return p;
}

QByteArray AddProjectController::saveBody() const {
    return QJsonDocument(projectToSave().toJson()).toJson(QJsonDocument::Compact);
}

bool AddProjectController::hasUnsavedEntries() const {
    return saveBody() != m_saved || !entryStageText.text.value().isEmpty() ||
           !entryPercentageText.text.value().isEmpty() || !entryTasks.value().isEmpty();
}

QCoro::Task<bool> AddProjectController::saveHandler() {
    if (const QString problem = requiredFieldsProblem(); !problem.isEmpty()) {
        snackbarV2(AlertType::error, problem);
        co_return false;
    }
    const ProjectModel& current = project.value();
    if (!current.customer || current.customer->id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select customer"));
        co_return false;
    }
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    QPointer<AddProjectController> self(this);
    const PageWatch page;
    const bool edit = isEditMode.value();
    const ProjectModel toSave = projectToSave();
    project.update([&toSave](ProjectModel& p) { p = toSave; });
    const std::optional<ProjectModel> saved =
        edit ? co_await ProjectServices::updateProjects(toSave) : co_await ProjectServices::createProject(toSave);
    if (!saved) co_return false;
    if (self) m_saved = saveBody();
    // The projects list, when open, shows the saved project (read again, its filters kept).
    if (auto* list = Registry::instance().findIfRegistered<ProjectsViewController>()) {
        auto reload = list->filterHandler();
        Q_UNUSED(reload);
    }
    Q_ASSERT(!self || closeForm);
    if (self && page.stillShown() && closeForm) closeForm();
    snackbarV2(AlertType::success,
               edit ? QStringLiteral("Project Updated successfully") : QStringLiteral("Project Created successfully"));
    co_return true;
}

}  // namespace kemora
