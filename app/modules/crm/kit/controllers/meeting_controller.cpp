/*
 * Fills the meeting dialog's fields and lists from one MeetingModel and builds a new model from
 * them on save. `meeting` keeps what the dialog does not edit as text (id, location, reference,
 * organizer), while the text controllers, tags, attachments and the three selection lists hold the
 * rest until requestBody() gathers them. The change handlers keep start, end and duration in step
 * by rewriting one of the other fields. saveHandler() checks the input in a fixed order, sends it,
 * then closes the dialog, drops the registration and runs the callback. Saves and uploads share
 * `isLoading`.
 */
#include "app/modules/crm/kit/controllers/meeting_controller.h"
#include "app/modules/crm/kit/controllers/attachment_upload.h"

#include "app/data/api/services/crm_services.h"
#include "app/data/api/services/media_file_services.h"
#include "app/helpers/date_input_formatters.h"
#include "app/platform/file_picker.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/session_access.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"

#include <QDebug>
#include <QJsonDocument>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>

namespace kemora {

namespace {

// Takes one or two digits on each side of the colon, so "9:5" reads as 09:05. "24:00" fits the
// pattern but is no valid QTime, so it gives nothing, like any other text that does not fit.
std::optional<QTime> readMeetingTime(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,2}):(\\d{1,2})$"));
    const QRegularExpressionMatch m = shape.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt());
    if (!t.isValid()) return std::nullopt;
    return t;
}

// Whole numbers only: "60.0" gives nothing, and so does a number too large for 64 bits. A minus
// sign is let through so that callers can tell "-5", which they refuse with a message, from text
// that does not read.
std::optional<qint64> readMeetingMinutes(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^-?\\d+$"));
    if (!shape.match(text.trimmed()).hasMatch()) return std::nullopt;
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

const QString kMeetingDurationRefused = QStringLiteral("Duration must be more than 0 minutes");

}  // namespace

// The fields are filled before openDialog runs, so the dialog opens on the given meeting.
// `builder` goes unused when a controller is already registered; setData() then writes over that
// one.
void MeetingController::showCreateMeetingDialog(Registry::Builder builder, bool isEditMode, const MeetingModel& meeting,
                                                std::function<void()> callBack) {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<MeetingController>(std::move(builder));
    MeetingController* c = r.find<MeetingController>();
    c->setData(isEditMode, std::move(callBack), meeting);
    Q_ASSERT(c->openDialog);
    if (c->openDialog) c->openDialog(c);
}

// A blank meeting at the session's location, for use without setData(). setData() replaces the
// whole model, this location included, so a model passed there has to bring its own.
void MeetingController::onInit() {
    MeetingModel m;
    m.location = SessionAccess::currentLocationId();
    meeting.set(m);
}

void MeetingController::setData(bool edit, std::function<void()> cb, const MeetingModel& m) {
    isEditMode.set(edit);
    // An empty callback leaves the one set earlier in place.
    if (cb) callBack = std::move(cb);
    meeting.set(m);
    agendaController.setText(m.subject.value_or(QString()));
    descriptionController.setText(m.description.value_or(QString()));
    meetLinkController.setText(m.meetingLink.value_or(QString()));
    if (m.meetingStartTime) setStartTimeHandler(*m.meetingStartTime);
    if (m.meetingEndTime) setEndTimeHandler(*m.meetingEndTime);
    organizerController.setText(m.organizer ? m.organizer->name.value_or(QString()) : QString());
    meetIdController.setText(m.meetingId.value_or(QString()));
    meetPasswordController.setText(m.meetingPassword.value_or(QString()));
    // Written as a decimal: 60 becomes "60.0", 45.5 stays "45.5", and exponent forms are left
    // alone. readMeetingMinutes() does not read "60.0", which is why saveHandler() also looks at
    // the duration as a double.
    if (m.meetingDuration) {
        QString d = QString::number(*m.meetingDuration, 'g', QLocale::FloatingPointShortest);
        if (!d.contains(u'.') && !d.contains(u'e')) d += QStringLiteral(".0");
        durationController.setText(d);
    }
    tags.assign(m.tags);
    meetingType.set(m.meetingType.value_or(QString()));
    attachments.assign(m.attachments);
    QList<UserModel> users;
    QList<AccountModel> customers;
    QList<CrmContactModel> contacts;
    // Sorts each participant by the first member that is set, in the order user, customer,
    // contact; one with none of them is left out. setParticipants() later writes the groups back
    // one after another, so a mixed order is not kept.
    for (const Participants& p : m.participants) {
        if (p.user)
            users << *p.user;
        else if (p.customer)
            customers << *p.customer;
        else if (p.crmContact)
            contacts << *p.crmContact;
    }
    selectedUsers.assign(users);
    selectedCustomers.assign(customers);
    selectedContacts.assign(contacts);
}

// Date and time are both taken from the local moment, so a UTC moment that falls on another local
// day shows that day's date.
void MeetingController::setStartTimeHandler(const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    dateController.setText(dateFieldText(local.date()));
    startTimeController.setText(timeFieldText(local.time()));
}

void MeetingController::setEndTimeHandler(const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    dateController.setText(dateFieldText(local.date()));
    endTimeController.setText(timeFieldText(local.time()));
}

// Adds the duration to the start on a 24-hour clock: 23:30 and 60 minutes write 00:30. Whole days
// are cut off first (1500 minutes count as 60), which also keeps the seconds within an int, at
// most 1439 * 60.
void MeetingController::calculateEndTime() {
    if (startTimeController.text.value().isEmpty() || durationController.text.value().isEmpty()) return;
    const std::optional<QTime> start = readMeetingTime(startTimeController.text.value());
    const std::optional<qint64> minutes = readMeetingMinutes(durationController.text.value());
    // A half-typed value such as "9:" ends here with a log line only, and the end time stays as it
    // was. The user sees a message just for a duration that reads but is 0 or less.
    if (!start || !minutes) {
        qDebug().noquote() << "Error calculating end time: " +
                                  QStringLiteral("the start time or the duration does not read");
        return;
    }
    if (*minutes <= 0) {
        snackbarV2(AlertType::error, kMeetingDurationRefused);
        return;
    }
    // Past midnight the clock wraps: the meeting ends on the next day.
    endTimeController.setText(timeFieldText(start->addSecs(int((*minutes % (24 * 60)) * 60))));
}

// 09:00 to 10:30 is 5400 seconds, written as "90". The two clock times are compared without a
// date, and a result of 0 or less is refused with the duration field left as it was.
void MeetingController::calculateDuration() {
    if (startTimeController.text.value().isEmpty() || endTimeController.text.value().isEmpty()) return;
    const std::optional<QTime> start = readMeetingTime(startTimeController.text.value());
    const std::optional<QTime> end = readMeetingTime(endTimeController.text.value());
    if (!start || !end) {
        qDebug().noquote() << "Error calculating duration: " + QStringLiteral("a time does not read");
        return;
    }
    const qint64 minutes = start->secsTo(*end) / 60;
    if (minutes <= 0) {
        snackbarV2(AlertType::error, kMeetingDurationRefused);
        return;
    }
    durationController.setText(QString::number(minutes));
}

// With both other fields filled the end time wins: it stays, and the duration is worked out again.
// The duration sets the end only while the end is empty.
void MeetingController::onStartTimeChanged() {
    if (!endTimeController.text.value().isEmpty())
        calculateDuration();
    else if (!durationController.text.value().isEmpty())
        calculateEndTime();
}

void MeetingController::onEndTimeChanged() {
    if (!startTimeController.text.value().isEmpty()) calculateDuration();
}

// A new duration moves the end, never the start.
void MeetingController::onDurationChanged() {
    if (!startTimeController.text.value().isEmpty()) calculateEndTime();
}

// The text field only shows the name. A save sends the organizer held in `meeting`, so the model
// has to be changed here too; text typed into the field alone does not reach it.
void MeetingController::setOrganizer(const UserModel& user) {
    MeetingModel m = meeting.value();
    m.organizer = user;
    meeting.set(m);
    organizerController.setText(user.name.value_or(QString()));
}

// Rebuilds the participants from the three selection lists and replaces those in `meeting`. Each
// entry fills just the member its type names, which is the member setData() sorts by. Changes to
// the selections reach `meeting` only through this call, which requestBody() makes.
void MeetingController::setParticipants() {
    QList<Participants> list;
    for (const UserModel& u : selectedUsers) {
        Participants p;
        p.type = QStringLiteral("user");
        p.user = u;
        list << p;
    }
    for (const AccountModel& a : selectedCustomers) {
        Participants p;
        p.type = QStringLiteral("customer");
        p.customer = a;
        list << p;
    }
    for (const CrmContactModel& c : selectedContacts) {
        Participants p;
        p.type = QStringLiteral("crmContact");
        p.crmContact = c;
        list << p;
    }
    MeetingModel m = meeting.value();
    m.participants = list;
    meeting.set(m);
}

// Spaces around the tag are cut, so a tag of spaces alone is refused and the typed text stays in
// the field.
void MeetingController::addTagHandler() {
    const QString tag = tagController.text.value().trimmed();
    if (tag.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Valid Tag"));
        return;
    }
    tags.append(tag);
    tagController.clear();
}

void MeetingController::removeTagsHandler(int index) {
    if (index >= 0 && index < tags.size()) tags.removeAt(index);
}

void MeetingController::removeAttachment(int index) {
    if (index >= 0 && index < attachments.size()) attachments.removeAt(index);
}

QCoro::Task<> MeetingController::pickImage() {
    return crm_kit::pickAttachment(this, selectedFilePath);
}

QCoro::Task<> MeetingController::uploadImage() {
    // One flag for both: no upload during a save, no save during an upload.
    return crm_kit::uploadAttachment(this, isLoading, selectedFilePath, attachments, QStringLiteral("crm_meet"));
}

// Tied to the first entry of `meetingTypes`: reordering that list changes which type needs the id
// and link.
bool MeetingController::meetDetailsRequired() const {
    return meetingType.value() == meetingTypes.first();
}

// Returns the first gap in the order below and looks only for empty text. Whether the date and
// times can be read is left to requestBody().
QString MeetingController::missingRequiredField() const {
    if (agendaController.text.value().isEmpty()) return QStringLiteral("Agenda");
    if (meetingType.value().isEmpty()) return QStringLiteral("Type");
    if (meetDetailsRequired() && meetIdController.text.value().isEmpty()) return QStringLiteral("Meet Id");
    if (meetDetailsRequired() && meetLinkController.text.value().isEmpty()) return QStringLiteral("Meet Link");
    if (dateController.text.value().isEmpty()) return QStringLiteral("Date");
    if (startTimeController.text.value().isEmpty()) return QStringLiteral("Start Time");
    if (endTimeController.text.value().isEmpty()) return QStringLiteral("End Time");
    if (durationController.text.value().isEmpty()) return QStringLiteral("Duration (in minutes)");
    return {};
}

std::optional<MeetingModel> MeetingController::requestBody() {
    const std::optional<QDateTime> start =
        readFormDateTime(dateController.text.value(), startTimeController.text.value());
    std::optional<QDateTime> end = readFormDateTime(dateController.text.value(), endTimeController.text.value());
    if (!start || !end) return std::nullopt;
    // With 23:30 and 00:30 on one date the end comes first, so it moves to the next day. Equal
    // times also move it, giving a meeting of 24 hours.
    if (*end <= *start) end = end->addDays(1);  // the meeting runs past midnight
    setParticipants();
    // Read after setParticipants(), which sets a new model; the participants copied below are then
    // the current selection.
    const MeetingModel& held = meeting.value();
    MeetingModel out;
    out.id = held.id;
    out.location = held.location;
    out.refType = held.refType;
    out.refId = held.refId;
    out.date = *start;
    out.meetingType = meetingType.value();
    out.tags = tags.value();
    out.subject = agendaController.text.value();
    out.description = descriptionController.text.value();
    out.meetingLink = meetLinkController.text.value();
    out.meetingId = meetIdController.text.value();
    out.meetingPassword = meetPasswordController.text.value();
    out.meetingStartTime = *start;
    out.meetingEndTime = *end;
    out.meetingDuration = durationController.text.value().trimmed().toDouble();
    out.attachments = attachments.value();
    out.organizer = held.organizer;
    out.participants = held.participants;
    return out;
}

// Checks run from cheap to complete: free to save, fields filled, duration positive, date and
// times readable, participants present. Each refusal returns before anything is sent and leaves
// the input untouched.
QCoro::Task<bool> MeetingController::saveHandler() {
    const SaveInFlight saving(this, isLoading);
    if (!saving) co_return false;  // a save or an upload is on its way
    const QString required = QStringLiteral("Please Enter Required Fields");
    if (!missingRequiredField().isEmpty()) {
        snackbarV2(AlertType::error, required);
        co_return false;
    }
    const std::optional<qint64> minutes = readMeetingMinutes(durationController.text.value());
    const double duration = durationController.text.value().trimmed().toDouble();
    // A whole number is judged as an integer, other text as a double: "60.0" passes, while "abc"
    // converts to 0 and is refused.
    if ((minutes && *minutes <= 0) || (!minutes && duration <= 0)) {
        snackbarV2(AlertType::error, kMeetingDurationRefused);
        co_return false;
    }
    const std::optional<MeetingModel> body = requestBody();
    if (!body) {  // a typed date or time that names no moment
        snackbarV2(AlertType::error, required);
        co_return false;
    }
    // Has to follow requestBody(), which is what writes the selected people into `meeting`.
    if (meeting.value().participants.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Add Participants"));
        co_return false;
    }
    // The controller can be deleted while the call is awaited; the pointer then turns null. What
    // is needed afterwards, the mode and the callback, is copied into locals before the wait.
    QPointer<MeetingController> self(this);
    const PageWatch dialog;
    const bool edit = isEditMode.value();
    // Kept apart from the controller, which a dialog closed meanwhile takes with it.
    const auto cb = callBack;
    auto call = edit ? CrmServices::updateMeeting(meeting.value().id.value_or(QString()), *body)
                     : CrmServices::addMeeting(*body);
    const bool ok = co_await std::move(call);
    if (!ok) co_return false;
    snackbarV2(AlertType::success,
               edit ? QStringLiteral("Meeting Updated Successfully") : QStringLiteral("Meeting Added Successfully"));
    if (self) {
        if (closeDialog && dialog.stillShown()) closeDialog();
        Registry& r = Registry::instance();
        // Removes the registration only while it is this controller's own, so one registered in
        // the meantime stays.
        if (r.findIfRegistered<MeetingController>() == self) r.remove<MeetingController>(true);
    }
    // Runs even when the controller is gone, because the meeting was saved all the same.
    if (cb) cb();
    co_return true;
}

// Does not run `callBack`, since nothing was saved.
void MeetingController::cancel() {
    if (closeDialog) closeDialog();
    Registry::instance().remove<MeetingController>(true);
}

}  // namespace kemora
