/*
 * Loads a project stage into the form's two texts, watches them for changes and stores them
 * through ProjectServices. setArguments fills the fields and records their texts as the baseline
 * that hasUnsavedEntries compares against. saveHandler sends the current texts, moves the baseline
 * once the service accepts them, then closes the form through the closeForm callback.
 */
#include "app/modules/projects/add_project_stage/controllers/add_project_stage_controller.h"

#include "app/data/api/services/project_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QPointer>

namespace kemora {

void AddProjectStageController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void AddProjectStageController::onClose() {
    // Runs on every close, with or without a save, so the opener's callback must not take it as
    // proof that something changed.
    if (onClosed) onClosed();
}

void AddProjectStageController::setArguments(const QVariant& arguments) {
    if (!verifyArgumentsHandler(QStringLiteral("/add-project-stage"), arguments)) return;
    const QVariantList list = arguments.toList();
    // value() gives an empty QVariant past the end of the list, so a list holding only the route
    // name means add mode with blank fields.
    isEditMode.set(list.value(1).toBool());
    const QVariant record = list.value(2);
    if (record.canConvert<ProjectStageModel>()) {
        const ProjectStageModel s = record.value<ProjectStageModel>();
        stage.set(s);
        name.setText(s.name.value_or(QString()));
        description.setText(s.description.value_or(QString()));
        m_savedName = name.text();
        m_savedDescription = description.text();
    }
    if (list.value(3).canConvert<RouteCallback>()) onClosed = list.value(3).value<RouteCallback>();
}

bool AddProjectStageController::hasUnsavedEntries() const {
    return name.text() != m_savedName || description.text() != m_savedDescription;
}

ProjectStageSave AddProjectStageController::saveBody() const {
    // Sent as typed: the form checks neither text.
    return {.name = name.text(), .description = description.text()};
}

QCoro::Task<> AddProjectStageController::saveHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    QPointer<AddProjectStageController> self(this);
    const PageWatch page;
    // Read before the await, because the success message below still needs it when the controller
    // is gone by then.
    const bool edit = isEditMode.value();
    const ProjectStageSave body = saveBody();
    const bool saved = edit ? co_await ProjectServices::updateStage(stage.value().id.value_or(QString()), body)
                            : co_await ProjectServices::createStage(body);
    // A refused save (also an answer without "success" true, which the service reports) keeps the form.
    if (!saved) co_return;
    if (self) {
        m_savedName = name.text();
        m_savedDescription = description.text();
    }
    // Closing goes back one page, so it is skipped when the user has already moved on; the message
    // appears either way.
    if (self && page.stillShown() && closeForm) closeForm();
    snackbarV2(AlertType::success, edit ? QStringLiteral("Project Stage Updated Successfully")
                                        : QStringLiteral("Project Stage Added Successfully"));
}

}  // namespace kemora
