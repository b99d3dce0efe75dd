/*
 * Saves a new status or a new technician for one job sheet. setData or setServicer fills the form,
 * then a handler checks the permission, takes the save guard, sends the values and waits for the
 * answer. Both handlers share jobSheet, noteController and the isLoading flag behind the guard.
 * After a success the dialog closes, a toast shows and the form is emptied; after a failure the
 * form keeps its values.
 */
#include "app/modules/repairs/kit/controllers/jobsheet_actions_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/modules/repairs/kit/helpers/whatsapp_sender.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/ui/userstate_controller.h"

#include <QPointer>

namespace kemora {

namespace {

// Shows the refusal toast itself, so a caller just returns. A missing user state controller counts
// as a refusal.
bool allowed(const QString& permission) {
    UserstateController* s = Registry::instance().find<UserstateController>();
    if (s && s->handlePermissionCheck({permission})) return true;
    snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
    return false;
}

}  // namespace

void JobsheetActionsController::setData(const JobSheetModel& sheet, const std::optional<RepairLogModel>& edit) {
    jobSheet.set(sheet);
    statusController.setText(sheet.status.value_or(QString()));
    servicerSearchController.setText(sheet.servicer ? sheet.servicer->name.value_or(QString()) : QString());
    // An entry of another type is not edited here: the form then keeps the sheet's own status.
    if (edit && edit->type.value_or(QString()) == QLatin1String("StatusChangeLog")) {
        editData = *edit;
        statusController.setText(edit->status.value_or(QString()));
        noteController.setText(edit->description.value_or(QString()));
    }
}

void JobsheetActionsController::setServicer(const UserModel& user) {
    JobSheetModel sheet = jobSheet.value();
    sheet.servicer = user;
    jobSheet.set(sheet);
}

QCoro::Task<bool> JobsheetActionsController::changeStatusHandler() {
    if (!allowed(QStringLiteral("JobSheet Status Update"))) co_return false;
    const SaveInFlight saving(this, isLoading);
    if (!saving) co_return false;  // a save of this dialog is on its way
    QPointer<JobsheetActionsController> self(this);
    const PageWatch dialog;
    // logId comes from a blank record unless setData took over an edited log entry.
    const JobSheetStatusChange change{
        .logId = editData.id, .status = statusController.text.value(), .comment = noteController.text.value()};
    const JobSheetModel sheet = jobSheet.value();
    auto call = RepairServices::changeStatus(sheet.id.value_or(QString()), change);
    const bool ok = co_await std::move(call);
    // The controller can be destroyed during the wait. self is then null and no member may be
    // touched, so only the result is passed on.
    if (!self) co_return ok;
    if (ok) {
        // The copy taken before the wait still holds the old status, so the message is built from
        // a second copy with the new one.
        JobSheetModel changed = sheet;
        changed.status = statusController.text.value();
        repairs_kit::repair_helpers::sendLocalWhatsAppMessageStatusChange(changed);
        // The dialog closes only while it is still the one shown.
        if (Navigator* nav = Navigator::instance(); nav && dialog.stillShown()) nav->back(true);
        snackbarV2(AlertType::success, QStringLiteral("Status Changed"));
        resetData();
    }
    co_return ok;
}

QCoro::Task<bool> JobsheetActionsController::chnageTechnicianHandler() {
    if (!allowed(QStringLiteral("Assign Technician"))) co_return false;
    const SaveInFlight saving(this, isLoading);
    if (!saving) co_return false;  // a save of this dialog is on its way
    QPointer<JobsheetActionsController> self(this);
    const PageWatch dialog;
    const JobSheetModel sheet = jobSheet.value();
    // The technician is whoever setServicer put into the sheet; a sheet without a servicer sends
    // no id.
    const TechnicianAssignment assignment{.technicianId = sheet.servicer ? sheet.servicer->id : std::nullopt,
                                          .comment = noteController.text.value()};
    auto call = RepairServices::technicianAssign(sheet.id.value_or(QString()), assignment);
    const bool ok = co_await std::move(call);
    if (!self) co_return ok;
    if (ok) {
        if (Navigator* nav = Navigator::instance(); nav && dialog.stillShown()) nav->back(true);
        snackbarV2(AlertType::success, QStringLiteral("Technician Assigned"));
        resetData();
    }
    co_return ok;
}

void JobsheetActionsController::resetData() {
    jobSheet.set(JobSheetModel{});
    statusController.clear();
    noteController.clear();
    editData = RepairLogModel{};
}

}  // namespace kemora
