/*
 * Fills, checks and saves the call log dialog of a lead. An opening replaces the registered
 * controller, gathers the log with its lead and customer, puts it into the fields through setData
 * and then shows the dialog. Saving reads the fields back through requestBody and creates or
 * updates the log, depending on isEdit. A successful save and a cancel both end in resetData,
 * which takes the controller out of the registry, so it must not be used after that.
 */
#include "app/modules/crm/lead_detail/controllers/crm_call_log_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/helpers/date_input_formatters.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/session_access.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

// Named, not anonymous: the module's files compile together.
namespace crm_call_log {

// The customer a lead's call is with: the lead's contact, as the log's customer record holds it.
std::optional<AccountModel> customerOfLead(const StageItemModel& lead) {
    // A lead without a contact has no customer, and the log is then sent without one.
    if (!lead.contact) return std::nullopt;
    const CrmContactModel& contact = *lead.contact;
    AccountModel customer;
    customer.id = contact.id;
    // Trimming removes the joining space when one of the two names is missing; with both missing
    // the name is empty, not absent.
    customer.name =
        QString(contact.firstName.value_or(QString()) + QLatin1Char(' ') + contact.lastName.value_or(QString()))
            .trimmed();
    customer.phone = contact.phone;
    return customer;
}

}  // namespace crm_call_log

CrmCallLogController* CrmCallLogController::fresh(Registry::Builder builder) {
    Registry& r = Registry::instance();
    // The old controller has to go first so that find() yields one made by the new builder, with
    // no input left from an earlier opening.
    if (r.isRegistered<CrmCallLogController>()) r.remove<CrmCallLogController>(true);
    r.lazyPut<CrmCallLogController>(std::move(builder));
    return r.find<CrmCallLogController>();
}

void CrmCallLogController::showAddCallLogDialogCrm(Registry::Builder builder, const StageItemModel& lead,
                                                   std::optional<CrmFollowUpLogModel> editData,
                                                   std::function<void()> onSaved) {
    CrmCallLogController* c = fresh(std::move(builder));
    c->onSaved = std::move(onSaved);
    CrmFollowUpLogModel log;
    log.refType = QStringLiteral("CRMStageItem");
    if (editData) {
        log.id = editData->id;
        log.date = editData->date;
        log.description = editData->description;
        log.direction = editData->direction;
        log.outcome = editData->outcome;
        log.type = editData->type;
        // An edited log stays tied to the record it names; the lead's id is only the fallback.
        log.refId = editData->refId ? editData->refId : lead.id;
        // An edited log keeps the customer it was saved with.
        if (editData->customer) log.customer = *editData->customer;
    } else {
        log.refId = lead.id;
    }
    // The call is with the lead's customer: shown in the dialog and sent with the log.
    if (!log.customer)
        if (const std::optional<AccountModel> customer = crm_call_log::customerOfLead(lead)) log.customer = *customer;
    // Data goes in before the dialog is opened, so the dialog starts with filled fields.
    c->setData(log);
    // Differs from isEdit: a log given to edit but without an id has "Edit" in the title and is
    // still saved as a new one.
    c->editTitle.set(editData.has_value());
    Q_ASSERT(c->openDialog);
    if (c->openDialog) c->openDialog(c);
}

void CrmCallLogController::onInit() {
    setDateTimeHandler(timing::now());
}

void CrmCallLogController::setDateTimeHandler(const QDateTime& moment) {
    // The fields show local time; the date and the time must come from the same converted moment,
    // since the conversion can move it to another day.
    const QDateTime local = moment.toLocalTime();
    dateController.setText(dateFieldText(local.date()));
    timeController.setText(timeFieldText(local.time()));
}

void CrmCallLogController::setData(const CrmFollowUpLogModel& log) {
    customerController.setText(log.customer ? log.customer->name.value_or(QString()) : QString());
    logData.set(log);
    // Decides between update and create in saveHandler; an empty id counts as none.
    isEdit.set(log.id.has_value() && !log.id->isEmpty());
    // A log without a valid date leaves the fields as they are, so a new log keeps the present
    // moment set by onInit.
    if (log.date && log.date->isValid()) setDateTimeHandler(*log.date);
    descriptionController.setText(log.description.value_or(QString()));
    // A missing outcome leaves callOutcome empty on a fresh controller, and saveHandler refuses to
    // save until one is chosen.
    if (log.outcome) callOutcome.set(*log.outcome);
    if (log.direction) callType.set(*log.direction);
}

std::optional<CrmFollowUpLogModel> CrmCallLogController::requestBody() const {
    const std::optional<QDateTime> when = readFormDateTime(dateController.text.value(), timeController.text.value());
    // Nothing is built from a date or time that can't be read; saveHandler tells the user so.
    if (!when) return std::nullopt;
    // Id, customer and refId have no editable source here and come from the log given to setData;
    // the rest comes from the fields, the session or fixed values.
    const CrmFollowUpLogModel& held = logData.value();
    CrmFollowUpLogModel log;
    log.id = held.id;
    log.location = SessionAccess::currentLocationId();
    log.customer = held.customer;
    log.refType = QStringLiteral("CRMStageItem");
    log.refId = held.refId;
    log.type = QStringLiteral("call");
    log.date = *when;
    log.outcome = callOutcome.value();
    log.direction = callType.value();
    log.description = descriptionController.text.value();
    return log;
}

QCoro::Task<bool> CrmCallLogController::saveHandler() {
    // A save is on its way: a second press does nothing (its answer, a refusal too, is told once).
    const SaveInFlight saving(this, isLoading);
    if (!saving) {
        snackbarV2(AlertType::error, QStringLiteral("Please wait while we save data"));
        co_return false;
    }
    const QString required = QStringLiteral("Please Select Date, Time, Call Type and Call Outcome");
    if (dateController.text.value().isEmpty() || timeController.text.value().isEmpty() ||
        callOutcome.value().isEmpty() || callType.value().isEmpty()) {
        snackbarV2(AlertType::error, required);
        co_return false;
    }
    const std::optional<CrmFollowUpLogModel> body = requestBody();
    if (!body) {  // a typed date or time that names no moment
        snackbarV2(AlertType::error, required);
        co_return false;
    }
    // The controller may be removed during the wait, for instance by cancel(). What is needed
    // afterwards is therefore copied into locals, and members are read only after `self` is
    // checked.
    QPointer<CrmCallLogController> self(this);
    const PageWatch dialog;
    const bool edit = isEdit.value();
    // Kept apart from the controller, which a dialog closed meanwhile takes with it.
    const std::function<void()> saved = onSaved;
    auto call = edit ? CrmServices::updateFollowUpLog(*body, logData.value().id.value_or(QString()))
                     : CrmServices::createFollowUpLog(*body);
    const bool ok = co_await std::move(call);
    // The dialog and its input stay, so the user can press save again.
    if (!ok) co_return false;
    snackbarV2(AlertType::success,
               edit ? QStringLiteral("Call Log Updated Successfully") : QStringLiteral("Call Log Added Successfully"));
    // Runs before the check of `self`: the log is stored on the server even if the dialog has
    // gone, and the opener has to hear of it.
    if (saved) saved();
    // Still true, because the save itself succeeded.
    if (!self) co_return true;
    if (closeDialog && dialog.stillShown()) closeDialog();
    // Comes last because it removes this controller.
    resetData();
    co_return true;
}

void CrmCallLogController::resetData() {
    logData.set(CrmFollowUpLogModel{});
    customerController.clear();
    dateController.clear();
    timeController.clear();
    descriptionController.clear();
    callOutcome.set(QString());
    callType.set(QStringLiteral("Incoming"));
    Registry& r = Registry::instance();
    // Removes the registration only if it is still this object; a later opening may have put
    // another controller in its place.
    if (r.findIfRegistered<CrmCallLogController>() == this) r.remove<CrmCallLogController>(true);
}

void CrmCallLogController::cancel() {
    if (closeDialog) closeDialog();
    resetData();
}

}  // namespace kemora
