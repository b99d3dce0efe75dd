/*
 * Drives the handling of one spare line of a job sheet: moving it to another status, or recording
 * the result of verifying its original part. setDataOnInit comes first, because both save handlers
 * take the job sheet and the line from the state it fills. The choice made through selectStatus
 * and the text inputs are then gathered by statusChange and sent by saveHandler, while
 * sparePartsVerifyHandler sends a result without reading those inputs. After an accepted request,
 * both handlers go back with true and then run the caller's callback, provided the controller
 * still exists.
 */
#include "app/modules/repairs/kit/controllers/spare_part_request_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

using namespace spare_part_model;

SparePartRequestController::SparePartRequestController(QObject* parent) : Controller(parent) {}

QStringList SparePartRequestController::conditions() {
    return {QStringLiteral("Fully Damaged"), QStringLiteral("Partially Damaged"), QStringLiteral("Working")};
}

QStringList SparePartRequestController::disposalStatuses() {
    return {QStringLiteral("Returned to Customer"), QStringLiteral("Sent for Servicing"), QStringLiteral("Reusable"),
            QStringLiteral("Scrap")};
}

// Without a session the actor keeps its default values. An empty user id is ruled out before the
// servicer comparison, so a user without an id never counts as the servicer.
SpareActor SparePartRequestController::actorFor(const JobSheetModel& sheet) {
    SpareActor actor;
    const SessionState* s = SessionState::current();
    if (!s) return actor;
    actor.canApprove = s->handlePermissionCheck({QString::fromLatin1(kApprovalPermission)});
    const QString me = s->user.value().id.value_or(QString());
    actor.isServicer = !me.isEmpty() && job_sheet_model::isServicer(sheet, me);
    return actor;
}

void SparePartRequestController::setDataOnInit(const JobSheetModel& sheet, const SparesUsedModel& line,
                                               std::function<void()> updated, const QString& selectedAction) {
    jobSheet.set(sheet);
    spare.set(line);
    onUpdated = std::move(updated);
    // The moves offered depend on both the line's present status, a missing one counting as empty
    // text, and what this user may do on this sheet.
    nextStatusList.assign(allowedSpareMoves(line.currentStatus.value_or(QString()), actorFor(sheet)));
    if (!selectedAction.isEmpty()) selectedStatus.set(selectedAction);
    QList<job_sheet_model::RepairLogModel> logs;
    for (const SpareLogModel& l : line.logs) {
        job_sheet_model::RepairLogModel entry;
        entry.date = l.timestamp;
        entry.user = l.performedBy;
        entry.title = l.action;
        entry.description = l.comments;
        logs.append(entry);
    }
    spareLogs.assign(logs);
    if (line.originalSpare) setOGSpareData(*line.originalSpare);
}

void SparePartRequestController::setOGSpareData(const OriginalSpareModel& record) {
    partNameController.setText(record.partName.value_or(QString()));
    partNumberController.setText(record.partNumber.value_or(QString()));
    conditionController.setText(record.condition.value_or(QString()));
    disposalStatusController.setText(record.disposalStatus.value_or(QString()));
    noteController.setText(record.note.value_or(QString()));
    // One decimal is written, so 2 shows as "2.0". A missing quantity leaves the input empty,
    // which statusChange reads back as 0.
    partQtyController.setText(record.quantity ? QString::number(*record.quantity, 'f', 1) : QString());
}

void SparePartRequestController::selectStatus(const QString& status) {
    selectedStatus.set(status);
    // Worked out again on every choice, so moving away from the used status lifts the
    // required-field checks in saveHandler.
    isOriginalSpareEditable.set(actorFor(jobSheet.value()).isServicer && status == QLatin1String(status::kUsed));
}

// A line without a record, or whose record has no isVerified value, gives the default state. With
// isVerified false, a verifiedBy makes it rejected and a missing verifiedOn makes it awaiting;
// with neither set it is awaiting only.
SparePartRequestController::RecordState SparePartRequestController::recordState(const SparesUsedModel& line) {
    if (!line.originalSpare || !line.originalSpare->isVerified) return {};
    const OriginalSpareModel& r = *line.originalSpare;
    if (*r.isVerified) return {.verified = true};
    return {.rejected = r.verifiedBy.has_value(), .awaiting = !r.verifiedOn.has_value()};
}

// The status sent is the newly chosen one, not the line's present status. The original part's
// inputs go along whether or not they are editable. A quantity text of "2.5" gives 2.5, while
// empty or non-numeric text gives 0.
SpareStatusChange SparePartRequestController::statusChange() const {
    const SparesUsedModel line = spare.value();
    bool read = false;
    const double qty = partQtyController.text.value().toDouble(&read);
    return {.lineId = line.id.value_or(QString()),
            .spareId = line.item ? line.item->id.value_or(QString()) : QString(),
            .currentStatus = selectedStatus.value(),
            .comments = commentsController.text.value(),
            .originalSpare = {.note = noteController.text.value(),
                              .partNumber = partNumberController.text.value(),
                              .partName = partNameController.text.value(),
                              .quantity = read ? qty : 0.0,
                              .condition = conditionController.text.value(),
                              .disposalStatus = disposalStatusController.text.value()}};
}

SpareVerification SparePartRequestController::verification(const SparesUsedModel& line, const QString& result) {
    return {.lineId = line.id.value_or(QString()),
            .spareId = line.item ? line.item->id.value_or(QString()) : QString(),
            .currentStatus = result};
}

QCoro::Task<bool> SparePartRequestController::saveHandler() {
    // Both handlers hand the same isSaving flag to this guard; when it isn't obtained, the call
    // ends with false and sends nothing.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    const auto refuse = [](const char* message) { snackbarV2(AlertType::error, QString::fromLatin1(message)); };
    if (selectedStatus.value().isEmpty()) {
        refuse("Please Select Current Status Value");
        co_return false;
    }
    // The first empty field stops the save with its own message; part number, quantity and note
    // may stay empty.
    if (isOriginalSpareEditable.value()) {
        if (partNameController.text.value().isEmpty()) {
            refuse("Part Name Is Required");
            co_return false;
        }
        if (conditionController.text.value().isEmpty()) {
            refuse("Condition Is Required");
            co_return false;
        }
        if (disposalStatusController.text.value().isEmpty()) {
            refuse("Disposal Status Is Required");
            co_return false;
        }
    }
    // The controller can be destroyed while the request is awaited, so the guarded pointer is
    // tested before any member is touched again.
    QPointer<SparePartRequestController> self(this);
    const bool ok =
        co_await RepairServices::sparesPartsApprove(jobSheet.value().id.value_or(QString()), statusChange());
    if (!ok || !self) co_return ok;  // refused: the dialog stays with its inputs
    // Copied to a local because going back may destroy this controller and its onUpdated with it.
    const std::function<void()> updated = onUpdated;
    if (Navigator* nav = Navigator::instance()) nav->back(true);  // the controller goes with the dialog
    if (updated) updated();
    co_return true;
}

QCoro::Task<bool> SparePartRequestController::sparePartsVerifyHandler(QString result) {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    QPointer<SparePartRequestController> self(this);
    // The result travels as the request's status. A refusal returns false and leaves the dialog
    // open, and a controller that is gone by then skips both the navigation and the callback.
    const bool ok = co_await RepairServices::sparesPartsVerify(jobSheet.value().id.value_or(QString()),
                                                               verification(spare.value(), result));
    if (!ok || !self) co_return ok;
    const std::function<void()> updated = onUpdated;
    if (Navigator* nav = Navigator::instance()) nav->back(true);
    if (updated) updated();
    co_return true;
}

}  // namespace kemora
