/*
 * Fills the pipeline form, loads the roles it offers and sends the result to the server. Opening
 * copies a given record into the inputs and shows the dialog while the roles are still loading.
 * Saving gathers the inputs back into one record before the first wait, so later typing does not
 * reach the request. What must outlive the controller during a save is held in the coroutine's own
 * locals, since a cancel can remove the controller meanwhile.
 */
#include "app/modules/crm/kit/controllers/create_pipeline_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

// Only for drawing: a stored key outside the list, say "star", is drawn as "folder", while
// currentIcon() still returns "star" and a save sends it unchanged.
QString CreatePipelineController::shownIcon(const QString& key) {
    return iconList().contains(key) ? key : iconList().first();
}

CreatePipelineController* CreatePipelineController::fresh(Registry::Builder builder) {
    Registry& r = Registry::instance();
    if (r.isRegistered<CreatePipelineController>()) r.remove<CreatePipelineController>(true);
    r.lazyPut<CreatePipelineController>(std::move(builder));
    return r.find<CreatePipelineController>();
}

void CreatePipelineController::addPipeLineHandler(std::function<void()> done, std::optional<PipeLineModel> data) {
    onDone = std::move(done);
    if (data) {
        initUpdateData(*data);
        isEditMode.set(true);
    }
    // The task is not awaited, so the dialog opens at once and the role options fill in when the
    // answer arrives; a failed load leaves them as they are.
    auto roles = getRoles();
    Q_UNUSED(roles);
    Q_ASSERT(openDialog);
    if (openDialog) openDialog(this);
}

void CreatePipelineController::initUpdateData(const PipeLineModel& p) {
    pipeline.set(p);
    nameController.setText(p.name.value_or(QString()));
    pluralNameController.setText(p.pluralName.value_or(QString()));
    singularNameController.setText(p.singularName.value_or(QString()));
    selectedIcon.set(p.icon.value_or(QString()));
    selectedRoles.assign(p.allowedRoles.value_or(QList<UserRoleModel>{}));
    isLeadSourceRequired.set(p.isLeadSourceRequired.value_or(false));
}

QCoro::Task<> CreatePipelineController::getRoles() {
    QPointer<CreatePipelineController> self(this);
    auto call = CrmServices::getAllUserRoles();
    const auto roles = co_await std::move(call);
    if (self && roles) roleOptions.assign(*roles);
}

QString CreatePipelineController::currentIcon() const {
    return selectedIcon.value().isEmpty() ? iconList().first() : selectedIcon.value();
}

// Ids decide when the new role has one: a chosen "Sales" without an id does not block a "Sales"
// with id "7". Names are compared only when both lack an id.
void CreatePipelineController::addPermissionHandler(const UserRoleModel& role) {
    for (const UserRoleModel& r : selectedRoles) {
        const bool same = role.id ? (r.id && *r.id == *role.id) : (!r.id && r.name == role.name);
        if (same) return;
    }
    selectedRoles.append(role);
}

void CreatePipelineController::permissionDeleteHandler(int index) {
    if (index >= 0 && index < selectedRoles.size()) selectedRoles.removeAt(index);
}

PipeLineModel CreatePipelineController::pipelineRecord() const {
    // Starting from the stored record keeps the fields the form does not show, its id among them
    // if it has one.
    PipeLineModel p = isEditMode.value() ? pipeline.value() : PipeLineModel{};
    p.name = nameController.text.value();
    p.pluralName = pluralNameController.text.value();
    p.singularName = singularNameController.text.value();
    p.icon = currentIcon();
    p.allowedRoles = selectedRoles.value();
    p.isLeadSourceRequired = isLeadSourceRequired.value();
    return p;
}

QCoro::Task<bool> CreatePipelineController::createPipeLineHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) {
        snackbarV2(AlertType::error, QStringLiteral("Please Wait While We Save Changes"));
        co_return false;
    }
    QPointer<CreatePipelineController> self(this);
    const PageWatch dialog;                      // the form: closed after the save only while it is still on top
    const std::function<void()> after = onDone;  // the opener reloads even when the form was cancelled meanwhile
    const bool edit = isEditMode.value();
    const PipeLineModel p = pipelineRecord();
    auto call = edit ? CrmServices::updatePipeLine(p) : CrmServices::addPipeLine(p);
    const bool done = co_await std::move(call);
    // A refusal returns before anything is closed or removed, so the form keeps its input.
    if (!done) co_return false;
    if (self) {
        if (closeDialog && dialog.stillShown()) closeDialog();
        Registry& r = Registry::instance();
        // Removes the registered controller only if it is this one, so a newer one opened during
        // the save stays.
        if (r.findIfRegistered<CreatePipelineController>() == self) r.remove<CreatePipelineController>(true);
    }
    snackbarV2(AlertType::success,
               edit ? QStringLiteral("Pipeline Update Success") : QStringLiteral("Pipeline Create Success"));
    if (after) after();
    co_return true;
}

void CreatePipelineController::cancel() {
    if (closeDialog) closeDialog();
    Registry::instance().remove<CreatePipelineController>(true);
}

}  // namespace kemora
