// "/lead-detail": one CRM lead, loaded by its id (the route's first argument), with the page's
// choices (the large layout's section, the small layout's tab, the info switch) and what its four
// sections read of it: the day-grouped activity timeline and call list, the meeting labels and the
// durations. The actions open the note, reminder, call log and meeting dialogs; a note or reminder
// saved from here reloads the lead, a call log or a meeting does not.
#pragma once

#include "app/data/models/crm_pipeline_model.h"
#include "app/platform/controller.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QStringList>
#include <optional>

namespace kemora {

using crm_contact_model::CrmFollowUpLogModel;
using crm_contact_model::CrmNoteModel;
using crm_contact_model::MeetingModel;
using custom_field_widget_model::DataLine;

class LeadDetailController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    Rx<int> selectedTab{0};        // large layout: 0 Activity, 1 Notes, 2 Call, 3 Meetings
    Rx<int> selectedMobileTab{0};  // small layout: 0 Info, 1 Activity, 2 Notes, 3 Call, 4 Meetings
    Rx<int> selectedInfoTab{0};    // 0 general fields, 1 additional ones
    Rx<StageItemModel> leadData;
    const QStringList tabs{QStringLiteral("Activity"), QStringLiteral("Notes"), QStringLiteral("Call"),
                           QStringLiteral("Meetings")};
    const QStringList mobileTabs{QStringLiteral("Info"), QStringLiteral("Activity"), QStringLiteral("Notes"),
                                 QStringLiteral("Call"), QStringLiteral("Meetings")};
    // Set by the binding that makes this controller: how the note, call log, meeting and reminder
    // dialogs' controllers are made (each with its dialog).
    Registry::Builder noteDialog, callLogDialog, meetingDialog, reminderDialog;

    void onInit() override;
    // The route's arguments: [lead id]; anything else loads nothing (the page shows the empty lead).
    void setArguments(const QVariant& arguments);
    // Loads the lead; only the latest load's answer is kept, a failed one keeps what was shown.
    QCoro::Task<> getData(QString id);
    void reload();

    QList<DataLine> getGeneralField() const;
    QList<DataLine> getAdditionalField() const;
    // The section bar's title: "Latest Activity", "Notes", "Follow Up Logs", "Upcoming Meetings".
    QString getAppbarTitle() const;
    QString singularName() const;
    // The contact's first name, a blank and the last name; nothing when the lead has no contact.
    std::optional<QString> contactName() const;
    // The value an info line shows: a "Lead Sources" line its source's title ("N/A" without one).
    static QString infoValue(const DataLine& line);
    // The stepper's current step: the first stage of the pipeline that is the lead's stage; -1: none.
    static int currentStageIndex(const StageItemModel& lead);

    // "0 minutes", "1 minute", "1 hour", "2 hours 30 minutes" (whole minutes, cut toward zero).
    static QString formatDuration(qint64 minutes);
    // The badge colour of the four statuses ("Scheduled", "Pending", "Completed", "Cancelled"),
    // matched exactly; nothing for any other text.
    static std::optional<QColor> meetStatusColor(const QString& status);
    static bool isMeetType(const QString& type);

    // A day of a timeline: its label ("Today", "Yesterday", "dd MMMM yyyy") and the indexes of
    // its entries into the list given.
    struct TimelineGroup {
        QString label;
        QList<int> rows;
    };
    // "Today"; "Yesterday" for the day before today within the same month; else "dd MMMM yyyy"
    // (so the last day of a month, seen on the first of the next, shows its date).
    static QString timelineDayLabel(const QDate& day, const QDate& today);
    // The activity: undated entries dropped, newest first, grouped by calendar day.
    static QList<TimelineGroup> activityTimeline(const QList<ActivityLogModel>& logs, const QDate& today);
    // The call logs: undated ones dropped, grouped by day in list order (no sorting).
    static QList<TimelineGroup> callLogTimeline(const QList<CrmFollowUpLogModel>& logs, const QDate& today);

    // The actions of the page.
    void addNote();
    void addReminder();
    void addCallLog();
    void addMeeting(bool withLocation);
    void editNote(const CrmNoteModel& note);
    void editCallLog(const CrmFollowUpLogModel& log);
    void editMeeting(const MeetingModel& meeting);

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
