/*
 * Turns a reminder into editable text and back into a request. `showAddReminderDialog` finds or
 * builds the controller, `setData` fills the inputs, and `requestBody` parses them again when
 * `saveHandler` runs. What the form doesn't show, the id and `refId`, stays in `reminder` and is
 * read from there at save time. After the request, closing, removing and the callback follow in
 * that order, and just for a successful save with the controller still alive.
 */
#include "app/modules/crm/kit/controllers/add_reminder_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/helpers/date_input_formatters.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QLocale>
#include <QPointer>

namespace kemora {

void AddReminderController::showAddReminderDialog(Registry::Builder builder, bool isEditMode,
                                                  std::optional<ReminderModel> editData,
                                                  std::function<void()> callback) {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<AddReminderController>(std::move(builder));
    AddReminderController* c = r.find<AddReminderController>();
    // The inputs are filled before the dialog opens over them.
    c->setData(isEditMode, std::move(callback), std::move(editData));
    Q_ASSERT(c->openDialog);
    if (c->openDialog) c->openDialog(c);
}

void AddReminderController::setData(bool edit, std::function<void()> cb, std::optional<ReminderModel> given) {
    isEditMode.set(edit);
    reminder.set(given.value_or(ReminderModel{}));
    if (given) {
        titleController.setText(given->title.value_or(QString()));
        noteController.setText(given->description.value_or(QString()));
        if (given->notifyBefore) {
            // Whole numbers gain a ".0": 15 is shown as "15.0", while 7.5 stays "7.5". Text with
            // an exponent is left alone, since a suffix there would no longer read as a number.
            QString n = QString::number(*given->notifyBefore, 'g', QLocale::FloatingPointShortest);
            if (!n.contains(u'.') && !n.contains(u'e')) n += QStringLiteral(".0");
            notifyBeforeController.setText(n);
        } else {
            notifyBeforeController.clear();
        }
        selectedUsers.assign(given->toUsers);
        if (given->date) setTimeHandler(*given->date);
        reminderType.set(given->refType.value_or(QString()));
    }
    if (cb) callback = std::move(cb);
}

void AddReminderController::setTimeHandler(const QDateTime& moment) {
    // Converted before it is split, because the day can change with the zone: 23:30 UTC is 00:30
    // on the next day at UTC+1.
    const QDateTime local = moment.toLocalTime();
    dateController.setText(dateFieldText(local.date()));
    timeController.setText(timeFieldText(local.time()));
}

std::optional<ReminderModel> AddReminderController::requestBody() const {
    // Date and time are read as one pair; if they give no moment, no request is built at all.
    const std::optional<QDateTime> when = readFormDateTime(dateController.text.value(), timeController.text.value());
    if (!when) return std::nullopt;
    ReminderModel out;
    out.id = reminder.value().id;
    out.refId = reminder.value().refId;
    out.toUsers = selectedUsers.value();
    out.title = titleController.text.value();
    out.description = noteController.text.value();
    out.refType = reminderType.value();
    out.date = *when;
    const QString notify = notifyBeforeController.text.value().trimmed();
    out.notifyBefore = notify.isEmpty() ? 0.0 : notify.toDouble();
    return out;
}

QCoro::Task<bool> AddReminderController::saveHandler() {
    // A save is on its way: a second press is refused with a word and sends nothing.
    if (isLoading.value()) {
        snackbarV2(AlertType::error, QStringLiteral("Please wait while we save data"));
        co_return false;
    }
    if (dateController.text.value().isEmpty() || timeController.text.value().isEmpty() ||
        titleController.text.value().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Required Fields"));
        co_return false;
    }
    if (reminderType.value().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Reminder Type"));
        co_return false;
    }
    // Built before `isLoading` is switched on, so none of the refusals up to here has to switch it
    // off again.
    const std::optional<ReminderModel> body = requestBody();
    if (!body) {  // a typed date or time that names no moment
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Required Fields"));
        co_return false;
    }
    isLoading.set(true);
    QPointer<AddReminderController> self(this);
    const PageWatch dialog;
    const bool edit = isEditMode.value();
    auto call = edit ? CrmServices::updateReminder(reminder.value().id.value_or(QString()), *body)
                     : CrmServices::addReminder(*body);
    const bool ok = co_await std::move(call);
    // The controller went away during the request: the result is still reported, but no member may
    // be touched, so there is no message, closing or callback.
    if (!self) co_return ok;
    // Reset for both outcomes, so that a refused save can be tried again from the same dialog.
    isLoading.set(false);
    if (!ok) co_return false;
    snackbarV2(AlertType::success, edit ? QStringLiteral("Reminder Updated") : QStringLiteral("Reminder Added"));
    // Copied because the removal below may destroy this controller together with its `callback`.
    const auto cb = callback;
    if (closeDialog && dialog.stillShown()) closeDialog();
    Registry& r = Registry::instance();
    if (r.findIfRegistered<AddReminderController>() == this) r.remove<AddReminderController>(true);
    if (cb) cb();
    co_return true;
}

void AddReminderController::cancel() {
    if (closeDialog) closeDialog();
    Registry::instance().remove<AddReminderController>(true);
}

}  // namespace kemora
