/*
 * Turns the fields of a call log form into a follow-up log entry tied to a job sheet, and creates
 * or updates it on the server. The constructor and setData fill the form, and saveHandler checks
 * it, parses date and time into one moment and sends a newly built entry. isEdit and the id in log
 * decide between update and create. After a success the form is reset before the panel closes, and
 * the caller's hook runs last.
 */
#include "app/modules/repairs/kit/controllers/repair_call_logs_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/helpers/date_input_formatters.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

RepairCallLogsController::RepairCallLogsController(QObject* parent) : Controller(parent) {
    const QDateTime now = timing::now();
    dateController.setText(dateFieldText(now.date()));
    timeController.setText(timeFieldText(now.time()));
}

// Without an edited log only the sheet and the customer name are set; the date, time, outcome and
// direction stay as they were.
void RepairCallLogsController::setData(const JobSheetModel& sheet, const std::optional<CrmFollowUpLogModel>& edit) {
    jobSheet = sheet;
    customerController.setText(sheet.customer ? sheet.customer->name.value_or(QString()) : QString());
    if (!edit) return;
    isEdit.set(true);
    log = *edit;
    // The fields show local time: a log stored as 18:45 UTC appears as 00:15 on the next day at an
    // offset of +05:30. A log without a valid date leaves both fields empty, and saveHandler
    // refuses them until they are filled.
    const QDateTime when = edit->date ? edit->date->toLocalTime() : QDateTime();
    dateController.setText(when.isValid() ? dateFieldText(when.date()) : QString());
    timeController.setText(when.isValid() ? timeFieldText(when.time()) : QString());
    descriptionController.setText(edit->description.value_or(QString()));
    outcome.set(edit->outcome.value_or(QString()));
    direction.set(edit->direction.value_or(QString()));
}

void RepairCallLogsController::resetData() {
    jobSheet = JobSheetModel{};
    log = CrmFollowUpLogModel{};
    isEdit.set(false);
    customerController.clear();
    dateController.clear();
    timeController.clear();
    descriptionController.clear();
    outcome.set(QString());
    // Direction returns to its initial value, while the outcome stays empty and has to be chosen
    // for each log.
    direction.set(QStringLiteral("Incoming"));
}

QCoro::Task<bool> RepairCallLogsController::saveHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    if (dateController.text.value().isEmpty() || timeController.text.value().isEmpty() || outcome.value().isEmpty() ||
        direction.value().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Date, Time, Call Type and Call Outcome"));
        co_return false;
    }
    // The time field writes hour and minute without leading zeros ("9:5"); the date may come so too.
    const QDateTime when = QDateTime::fromString(
        dateController.text.value().trimmed() + QLatin1Char(' ') + timeController.text.value().trimmed(),
        QStringLiteral("d-M-yyyy H:m"));
    // Text that is present can still be no date: "5-3-2024 9:5" parses as 5 March, 09:05, but
    // "31-2-2024 9:5" is invalid and stops here.
    if (!when.isValid()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Date, Time, Call Type and Call Outcome"));
        co_return false;
    }
    CrmFollowUpLogModel entry;
    if (UserstateController* s = Registry::instance().find<UserstateController>())
        entry.location = s->selectedLocation.value().id;
    entry.customer = jobSheet.customer;
    entry.refType = QStringLiteral("JobSheet");
    entry.refId = jobSheet.id;
    entry.type = QStringLiteral("call");
    entry.date = when;
    entry.outcome = outcome.value();
    entry.direction = direction.value();
    entry.description = descriptionController.text.value();
    QPointer<RepairCallLogsController> self(this);
    // Read before the wait, so the toast matches the call that was sent.
    const bool editing = isEdit.value();
    auto call = editing ? CrmServices::updateFollowUpLog(entry, log.id.value_or(QString()))
                        : CrmServices::createFollowUpLog(entry);
    const bool ok = co_await std::move(call);
    if (!ok || !self) co_return ok;
    snackbarV2(AlertType::success, editing ? QStringLiteral("Call Log Updated Successfully")
                                           : QStringLiteral("Call Log Added Successfully"));
    // The hook is copied because closing the panel may remove this controller. From back() on,
    // only locals are used.
    const std::function<void()> saved = onSaved;
    resetData();
    if (Navigator* nav = Navigator::instance()) nav->back(true);
    if (saved) saved();
    co_return true;
}

}  // namespace kemora
