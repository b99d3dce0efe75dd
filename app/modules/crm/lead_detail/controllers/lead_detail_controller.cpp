/*
 * Loads one lead and turns it into what the detail page shows: fields by group, the current stage,
 * labels, colours and timelines by day. The id comes from the navigator's arguments, and getData
 * puts the answer into leadData, from which the other methods read. Adding or editing a note, call
 * log, reminder or meeting opens a dialog with a callback to reload(), so the page is refreshed
 * from the server and not patched locally.
 */
#include "app/modules/crm/lead_detail/controllers/lead_detail_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/helpers/day_groups.h"
#include "app/modules/crm/kit/controllers/add_reminder_controller.h"
#include "app/modules/crm/kit/controllers/meeting_controller.h"
#include "app/modules/crm/lead_detail/controllers/crm_call_log_controller.h"
#include "app/modules/crm/lead_detail/controllers/crm_note_controller.h"
#include "app/platform/session_access.h"
#include "app/platform/ui/navigator.h"

#include <QPointer>
#include <algorithm>

namespace kemora {

void LeadDetailController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void LeadDetailController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    // The first argument must be a string, the lead's id; with anything else no load is started.
    if (list.isEmpty() || list.first().typeId() != QMetaType::QString) return;
    auto t = getData(list.first().toString());
    // QCoro starts the coroutine at the call, and dropping the task does not stop it.
    Q_UNUSED(t);
}

// The id is taken by value because the coroutine may outlive the caller's string.
QCoro::Task<> LeadDetailController::getData(QString id) {
    QPointer<LeadDetailController> self(this);
    // Numbers each load so that only the newest may write. If load 1 answers after load 2 was
    // started, 1 no longer equals m_generation and its answer is dropped; isLoading then stays on
    // until load 2 ends.
    const quint64 generation = ++m_generation;
    isLoading.set(true);
    auto call = CrmServices::getStageItemData(id);
    const std::optional<StageItemModel> lead = co_await std::move(call);
    if (!self || generation != m_generation) co_return;
    // A failed load keeps the lead shown before.
    if (lead) leadData.set(*lead);
    isLoading.set(false);
}

void LeadDetailController::reload() {
    auto t = getData(leadData.value().id.value_or(QString()));
    Q_UNUSED(t);
}

// Returns copies in the order of the lead's lines; a position in this list is not a position in
// dataLines. A line without a group is in neither this list nor the additional one.
QList<DataLine> LeadDetailController::getGeneralField() const {
    QList<DataLine> out;
    for (const DataLine& l : leadData.value().dataLines)
        if (l.group.value_or(QString()) == QLatin1String("general")) out << l;
    return out;
}

QList<DataLine> LeadDetailController::getAdditionalField() const {
    QList<DataLine> out;
    for (const DataLine& l : leadData.value().dataLines)
        if (l.group.value_or(QString()) == QLatin1String("additional")) out << l;
    return out;
}

QString LeadDetailController::getAppbarTitle() const {
    // Tabs are counted from 0; a number outside 0 to 3 gives an empty title.
    switch (selectedTab.value()) {
        case 0:
            return QStringLiteral("Latest Activity");
        case 1:
            return QStringLiteral("Notes");
        case 2:
            return QStringLiteral("Follow Up Logs");
        case 3:
            return QStringLiteral("Upcoming Meetings");
        default:
            return {};
    }
}

QString LeadDetailController::singularName() const {
    const StageItemModel& lead = leadData.value();
    return lead.parentPipeLine ? lead.parentPipeLine->singularName.value_or(QString()) : QString();
}

std::optional<QString> LeadDetailController::contactName() const {
    const StageItemModel& lead = leadData.value();
    // No contact gives nullopt, so a caller can tell it from a contact without names.
    if (!lead.contact) return std::nullopt;
    return lead.contact->firstName.value_or(QString()) + QLatin1Char(' ') + lead.contact->lastName.value_or(QString());
}

// A lead source is held as a record of its own, so its title is shown in place of the line's
// value, with "N/A" when there is none. Other lines show their value, or an empty text.
QString LeadDetailController::infoValue(const DataLine& line) {
    if (line.template_.value_or(QString()) == QLatin1String("Lead Sources")) {
        const QString title = line.leadSource ? line.leadSource->title.value_or(QString()) : QString();
        return title.isEmpty() ? QStringLiteral("N/A") : title;
    }
    return line.value.value_or(QString());
}

// Compares ids, since the current stage and the pipeline's stages are separate records. The first
// match wins; -1 means that no stage matched.
int LeadDetailController::currentStageIndex(const StageItemModel& lead) {
    const QString current = lead.parentStage ? lead.parentStage->id.value_or(QString()) : QString();
    for (int i = 0; i < lead.pipeLineStages.size(); ++i)
        if (lead.pipeLineStages.at(i).id.value_or(QString()) == current) return i;
    return -1;
}

// 125 gives "2 hours 5 minutes", 60 gives "1 hour", 61 gives "1 hour 1 minute" and 0 gives "0
// minutes".
QString LeadDetailController::formatDuration(qint64 minutes) {
    const qint64 hours = minutes / 60;
    // In C++ the remainder takes the sign of the dividend; adding 60 and reducing again keeps
    // `rest` within 0 to 59 for negative input too.
    const qint64 rest = ((minutes % 60) + 60) % 60;
    const QString minuteWord = rest == 1 ? QStringLiteral("minute") : QStringLiteral("minutes");
    const QString hourWord = hours == 1 ? QStringLiteral("hour") : QStringLiteral("hours");
    if (hours <= 0) return QStringLiteral("%1 %2").arg(rest).arg(minuteWord);
    if (rest == 0) return QStringLiteral("%1 %2").arg(hours).arg(hourWord);
    return QStringLiteral("%1 %2 %3 %4").arg(hours).arg(hourWord).arg(rest).arg(minuteWord);
}

// Has three kinds of answer: a valid colour, an invalid QColor that asks for the theme's primary
// colour, and nullopt for an unknown status. Callers have to check isValid() as well as
// has_value().
std::optional<QColor> LeadDetailController::meetStatusColor(const QString& status) {
    if (status == QLatin1String("Scheduled")) return QColor();  // the theme's primary colour, chosen by the view
    if (status == QLatin1String("Pending")) return QColor::fromRgba(0xFFF6761Au);
    if (status == QLatin1String("Completed")) return QColor::fromRgba(0xFF3BCF88u);
    if (status == QLatin1String("Cancelled")) return QColor::fromRgba(0xFFEB6363u);
    return std::nullopt;
}

bool LeadDetailController::isMeetType(const QString& type) {
    // Exact, case-sensitive comparison; other texts are not meeting types.
    return type == QLatin1String("Video Call") || type == QLatin1String("Audio Call") ||
           type == QLatin1String("Direct Meeting");
}

QString LeadDetailController::timelineDayLabel(const QDate& day, const QDate& today) {
    // Checked first, so that two invalid dates are not taken for the same day and called "Today".
    if (!day.isValid()) return QStringLiteral("N/A");
    if (day == today) return QStringLiteral("Today");
    // Told by the calendar fields: the day before the first of a month is shown with its date.
    if (day.year() == today.year() && day.month() == today.month() && day.day() + 1 == today.day())
        return QStringLiteral("Yesterday");
    return dayGroupText(day);
}

// Sorts positions and leaves the logs in place, so the rows of a group are indexes into `logs`,
// and the caller must look them up in that same list. Entries 0 (today 9:00), 1 (yesterday) and 2
// (today 11:00) are ordered 2, 0, 1 and give "Today" with rows 2 and 0, then "Yesterday" with row
// 1.
QList<LeadDetailController::TimelineGroup> LeadDetailController::activityTimeline(const QList<ActivityLogModel>& logs,
                                                                                  const QDate& today) {
    QList<int> order;
    order.reserve(logs.size());
    // Entries without a valid date are left out; the sort below reads the date without checking it
    // again.
    for (int i = 0; i < logs.size(); ++i)
        if (logs.at(i).date && logs.at(i).date->isValid()) order << i;
    // Newest first; the stable sort keeps entries of the same millisecond in their given order.
    std::stable_sort(order.begin(), order.end(), [&logs](int a, int b) {
        return logs.at(a).date->toMSecsSinceEpoch() > logs.at(b).date->toMSecsSinceEpoch();
    });
    // Sorted, a day's entries stand together: one pass groups them.
    QList<TimelineGroup> out;
    QDate day;
    for (int i : order) {
        // The day is the local one, so an entry near midnight stands under the date the user's
        // clock showed.
        const QDate d = logs.at(i).date->toLocalTime().date();
        // The empty check opens the first group, when `day` holds no date yet.
        if (out.isEmpty() || d != day) {
            day = d;
            out.append({timelineDayLabel(d, today), {}});
        }
        out.last().rows << i;
    }
    return out;
}

QList<LeadDetailController::TimelineGroup> LeadDetailController::callLogTimeline(const QList<CrmFollowUpLogModel>& logs,
                                                                                 const QDate& today) {
    QList<std::optional<QDateTime>> dates;
    dates.reserve(logs.size());
    // Logs without a date are passed on as empty entries, which keeps positions in `dates` equal
    // to positions in `logs`.
    for (const CrmFollowUpLogModel& l : logs) dates << l.date;
    QList<TimelineGroup> out;
    for (const DayGroup& g : groupByDay(dates)) out.append({timelineDayLabel(g.day, today), g.rows});
    return out;
}

void LeadDetailController::addNote() {
    CrmNoteModel note;
    // Ties the note to this lead; the note dialog also names its upload folder after it.
    note.parent = leadData.value().id.value_or(QString());
    note.isPrivate = false;
    QPointer<LeadDetailController> self(this);
    CrmNoteController::fresh(noteDialog)
        ->setData(
            false,
            [self] {
                // The dialog can outlast this page, so the callback checks the pointer before it
                // reloads.
                if (self) self->reload();
            },
            note);
    // Comes after setData, so the dialog opens on a filled controller.
    CrmNoteController::open();
}

void LeadDetailController::editNote(const CrmNoteModel& note) {
    QPointer<LeadDetailController> self(this);
    // The note is passed with its id, which makes the save an update.
    CrmNoteController::fresh(noteDialog)
        ->setData(
            true,
            [self] {
                if (self) self->reload();
            },
            note);
    CrmNoteController::open();
}

void LeadDetailController::addReminder() {
    ReminderModel reminder;
    reminder.refId = leadData.value().id.value_or(QString());
    // Reminders name the record kind "Lead", while addMeeting uses "CRM" for the same lead id; the
    // two texts are not interchangeable.
    reminder.refType = QStringLiteral("Lead");
    QPointer<LeadDetailController> self(this);
    AddReminderController::showAddReminderDialog(reminderDialog, false, reminder, [self] {
        if (self) self->reload();
    });
}

// A log saved shows at once on the Call tab and in "Last activity": the lead loads again.
void LeadDetailController::addCallLog() {
    QPointer<LeadDetailController> self(this);
    // nullopt asks for a new log; the lead supplies its refId and customer.
    CrmCallLogController::showAddCallLogDialogCrm(callLogDialog, leadData.value(), std::nullopt, [self] {
        if (self) self->reload();
    });
}

void LeadDetailController::editCallLog(const CrmFollowUpLogModel& log) {
    QPointer<LeadDetailController> self(this);
    // The lead is passed along too, as the source of a refId or customer that the log lacks.
    CrmCallLogController::showAddCallLogDialogCrm(callLogDialog, leadData.value(), log, [self] {
        if (self) self->reload();
    });
}

void LeadDetailController::addMeeting(bool withLocation) {
    MeetingModel meeting;
    meeting.refType = QStringLiteral("CRM");
    meeting.refId = leadData.value().id.value_or(QString());
    // Without the flag, the location is left as the model's default.
    if (withLocation) meeting.location = SessionAccess::currentLocationId();
    QPointer<LeadDetailController> self(this);
    MeetingController::showCreateMeetingDialog(meetingDialog, false, meeting, [self] {
        if (self) self->reload();
    });
}

void LeadDetailController::editMeeting(const MeetingModel& meeting) {
    QPointer<LeadDetailController> self(this);
    // The meeting is passed on unchanged, so its own reference and location are kept and not set
    // from the lead or the session.
    MeetingController::showCreateMeetingDialog(meetingDialog, true, meeting, [self] {
        if (self) self->reload();
    });
}

}  // namespace kemora
