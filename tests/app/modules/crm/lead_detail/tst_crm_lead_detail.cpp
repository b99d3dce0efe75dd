// The lead detail against a loopback server: the one load by the route's id, the section titles,
// the info lines, what reloads after a dialog's save; the activity timeline and the call list on a
// pinned clock; the meeting cards (durations, badges, copies, attendees); the screens of fixed
// content; PNGs of the page and its dialogs at 1366 × 768 and 400 × 800; a timeline of 5,000
// entries grouped and shown in under 200 ms.
#include "app/modules/crm/kit/controllers/add_reminder_controller.h"
#include "app/modules/crm/kit/controllers/meeting_controller.h"
#include "app/modules/crm/kit/controllers/reminders_controller.h"
#include "app/modules/crm/lead_detail/bindings/lead_detail_binding.h"
#include "app/modules/crm/lead_detail/controllers/crm_call_log_controller.h"
#include "app/modules/crm/lead_detail/controllers/crm_note_controller.h"
#include "app/modules/crm/lead_detail/controllers/lead_detail_controller.h"
#include "app/modules/crm/lead_detail/views/lead_sections.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/followup_log_widget.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/media_widget.h"
#include "app/widgets/steppers.h"
#include "tests/app/modules/crm/kit/crm_window_fixture.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/recording_opener.h"
#include "tests/support/service_answer.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

// addColumn and QFETCH carry a column's value as a metatype, and activityTimeline_data has a
// column of this list type. The macro specialises a Qt template, so it has to stand at global
// scope, ahead of the test's own namespace.
Q_DECLARE_METATYPE(QList<kemora::ActivityLogModel>)

namespace tst_crm_lead_detail {

using namespace kemora;
using test::click;
using test::ScriptedAnswer;
using test::shown;
using test::shownAll;

namespace {

// Ends in a slash, so the paths appended to it are written without a leading one:
// "crm/reminder/create" becomes "/api/v1/crm/reminder/create".
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// A label that isn't shown gives a null string, so a comparison with an expected text fails
// instead of dereferencing null. An expected empty text could not tell an empty label from a
// missing one.
QString shownText(QWidget* root, const QString& name) {
    auto* t = shown<CustomText>(root, name);
    return t ? t->text() : QString();
}

// Keeps the order of the labels it is given, so a comparison with a list checks the order on the
// page as well as the words.
QStringList texts(const QList<CustomText*>& labels) {
    QStringList out;
    for (auto* l : labels) out << l->text();
    return out;
}

// The lead behind almost every test. Its odd values are there on purpose: the duration 90.9, the
// empty meetingId, the "other" data line, the source line without a source. A change here shows up
// in expected texts, counts and stage indexes throughout the class, so a test that needs other
// data changes m_lead, which init fills afresh from this function.
QJsonObject lead() {
    // One user for all parts of the lead: writer of the note, the logs and the meeting, and also
    // its first attendee. The id "u-1" is the one init gives to the signed-in user.
    const QJsonObject asha{{"_id", "u-1"}, {"name", "Asha Menon"}};
    // "parent" names the current stage: "s-2" is the second of the four, which gives stage index 1
    // and a stepper with one done step. The dates carry +05:30 and the expected texts show the
    // same clock time, so 14:30 here is read as 2:30 PM on the cards.
    return QJsonObject{
        {"_id", "l-1"},
        {"name", "Bakery POS"},
        {"parent", "s-2"},
        {"contact", QJsonObject{{"_id", "c-1"}, {"firstName", "Meera"}, {"lastName", "Nair"}}},
        {"parentPipeLine", QJsonObject{{"_id", "p-1"}, {"name", "Sales"}, {"singularName", "Deal"}}},
        {"parentStage", QJsonObject{{"_id", "s-2"}, {"name", "Quoted"}}},
        {"pipeLineStages",
         QJsonArray{QJsonObject{{"_id", "s-1"}, {"name", "New"}}, QJsonObject{{"_id", "s-2"}, {"name", "Quoted"}},
                    QJsonObject{{"_id", "s-3"}, {"name", "Won"}}, QJsonObject{{"_id", "s-4"}, {"name", "Lost"}}}},
        {"dataLines",
         QJsonArray{QJsonObject{{"key", "City"}, {"value", "Kochi"}, {"group", "general"}},
                    QJsonObject{{"key", "Lead Sources"}, {"template", "Lead Sources"}, {"group", "general"}},
                    QJsonObject{{"key", "Budget"}, {"value", "50000"}, {"group", "additional"}},
                    QJsonObject{{"key", "Stray"}, {"value", "x"}, {"group", "other"}}}},
        {"activityLogs", QJsonArray{QJsonObject{{"date", "2025-03-02T15:35:00+05:30"},
                                                {"description", "Lead created"},
                                                {"refType", "lead"},
                                                {"addedBy", asha}},
                                    QJsonObject{{"date", "2025-03-03T09:05:00+05:30"},
                                                {"description", "Called back"},
                                                {"refType", "call"},
                                                {"addedBy", asha}}}},
        {"notes", QJsonArray{QJsonObject{{"_id", "n-1"},
                                         {"title", "Two counters"},
                                         {"description", "Wants a kitchen printer."},
                                         {"parent", "l-1"},
                                         {"isPrivate", true},
                                         {"addedBy", asha},
                                         {"date", "2025-03-02T14:30:00+05:30"}}}},
        {"callLogs", QJsonArray{QJsonObject{{"_id", "cl-1"},
                                            {"date", "2025-03-03T08:00:00+05:30"},
                                            {"outcome", "Answered"},
                                            {"direction", "Incoming"},
                                            {"description", "Asked for a price"},
                                            {"addedBy", asha},
                                            {"refId", "l-1"}}}},
        {"meetings",
         QJsonArray{QJsonObject{
             {"_id", "m-1"},
             {"subject", "Demo"},
             {"meetingStatus", "Completed"},
             {"meetingType", "Video Call"},
             {"meetingDuration", 90.9},
             {"meetingLink", "https://meet.example.com/x"},
             {"meetingId", ""},
             {"meetingPassword", "s3cret"},
             {"date", "2025-03-05T14:30:00+05:30"},
             {"addedBy", asha},
             {"refType", "CRM"},
             {"attachments",
              QJsonArray{
                  QJsonObject{{"_id", "f-1"}, {"originalName", "agenda.pdf"}, {"extension", "pdf"}, {"fileSize", 12.5}},
                  QJsonObject{{"_id", "f-2"}, {"originalName", "quote.pdf"}, {"extension", "pdf"}, {"fileSize", 40}},
                  QJsonObject{{"_id", "f-3"}, {"originalName", "plan.pdf"}, {"extension", "pdf"}, {"fileSize", 8}},
                  QJsonObject{{"_id", "f-4"}, {"originalName", "menu.pdf"}, {"extension", "pdf"}, {"fileSize", 3}}}},
             {"participants",
              QJsonArray{QJsonObject{{"type", "user"}, {"user", asha}},
                         QJsonObject{{"type", "customer"},
                                     {"customer", QJsonObject{{"_id", "a-1"}, {"name", "Lulu Textiles"}}}},
                         QJsonObject{{"type", "crmContact"},
                                     {"crmContact",
                                      QJsonObject{{"_id", "c-1"}, {"firstName", "Meera"}, {"lastName", "Nair"}}}}}}}}}};
}

// A local time without a zone. The hour defaults to noon, so a case that is about days alone lies
// well away from both midnights.
QDateTime at(int y, int m, int d, int h = 12, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// An activity entry with just the fields the timeline tests look at. A nullopt date makes an
// undated entry, and a null refType is passed on as it is.
ActivityLogModel entry(std::optional<QDateTime> when, const QString& text,
                       const QString& refType = QStringLiteral("call"), const QString& who = QString()) {
    ActivityLogModel a;
    a.date = when;
    a.description = text;
    a.refType = refType;
    // Null and empty differ here. Without a name argument the entry has no user at all; with "" it
    // has a user whose name is empty, which timelineEntryLooks needs for its ", 08:00 PM" line.
    if (!who.isNull()) {
        UserModel u;
        u.name = who;
        a.addedBy = u;
    }
    return a;
}

}  // namespace

// QObject comes first among the bases, as moc demands; the fixture behind it supplies the window,
// the server and open(). Qt Test runs init and cleanup around each test and each data row, so
// nothing a row does to m_lead or to the server's answers is meant to reach the next one.
class TestCrmLeadDetail : public QObject, test::crm::WindowFixture {
    Q_OBJECT
    QJsonObject m_lead;

    QWidget* host() const { return m_window.host(); }
    // The pictures taken under a loading icon pass AroundSpinners; the others keep the default.
    void shot(const QString& name, test::Settle settle = test::Settle::Still) {
        test::saveSettled(host(), QStringLiteral("lead_detail_") + name, settle);
    }
    // The requests so far to one path, given without the API prefix. Tests read both the count
    // and, through first(), the body that was sent, so they make sure a save has finished before
    // they call first().
    QList<test::RecordedRequest> requestsTo(const QString& path) const { return m_server->requestsTo(kApi + path); }
    // Opens the page by its route, the way the program does, and returns once the lead has loaded.
    // The result is null when no controller was registered, so callers check it before use.
    LeadDetailController* openDetail(QSize size) {
        open(size);
        // The id travels as the first element of the argument list. The result of the push is
        // named but not awaited, because the test goes on while the page is open.
        auto t = m_window.nav()->pushNamed(QStringLiteral("/lead-detail"), QVariantList{QStringLiteral("l-1")});
        Q_UNUSED(t);
        LeadDetailController* c = nullptr;
        // On failure the QTRY macros leave with a plain "return;", which does not compile in a
        // function that returns a pointer. The lambda takes that return, and the code after it has
        // to check c for itself.
        [&] { QTRY_VERIFY((c = Registry::instance().findIfRegistered<LeadDetailController>()) != nullptr); }();
        // Waiting for the id, not just for the controller, means that callers find leadData
        // filled. A timeout leaves the lambda alone, so c is still handed back while the test is
        // marked as failed.
        if (c) [&] { QTRY_COMPARE(c->leadData.value().id.value_or(QString()), QString("l-1")); }();
        return c;
    }

    // A form asks before it goes: "Yes" leaves.
    void answerLeaveQuestion() {
        // The question opens some time after the click on "Cancel", so it is waited for before its
        // buttons are searched.
        QTRY_VERIFY(m_window.nav()->isDialogOnTop());
        QAbstractButton* yes = nullptr;
        // The search stays inside the topmost route and takes visible buttons only, so a "Yes"
        // elsewhere in the window can't be picked.
        for (QAbstractButton* b : m_window.nav()->currentWidget()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == QLatin1String("Yes")) yes = b;
        QVERIFY(yes);
        QTest::mouseClick(yes, Qt::LeftButton);
    }

private Q_SLOTS:
    // beginCrm goes first: the server and the registry that the next lines fill are used only
    // after it. What is set here is the common ground, and a test overrides parts of it before it
    // opens its page.
    void init() {
        beginCrm();
        // Now is 3 March 2025, 09:05. Seen from there the fixture's entries of 3 March fall under
        // "Today" and those of 2 March under "Yesterday", whatever day the tests run on.
        timing::setNowOverride([] { return at(2025, 3, 3, 9, 5); });
        m_lead = lead();
        // The lambda reads m_lead at each request instead of keeping a copy. That lets a test add
        // a note before the page opens, or a save's handler add a call log that the next load then
        // brings.
        m_server->on(
            kApi + "crm/lead/details/l-1",
            [this](const test::RecordedRequest&) { return ScriptedAnswer::json(ok(m_lead)); }, "GET");
        // One plain success for every create. A test that needs another answer registers the same
        // path again, as the call log and the refused reminder do.
        for (const char* path :
             {"crm/lead/notes/create", "crm/followups/logs/create", "crm/meeting/create", "crm/reminder/create"})
            m_server->on(kApi + path, ScriptedAnswer::json(ok(QJsonObject{{"_id", "new-1"}})), "POST");
        // The signed-in state that the forms draw on. "loc-1" comes back as the location in the
        // body of a created meeting, which savesThatReloadTheLead checks.
        auto* s = Registry::instance().put<UserstateController>();
        UserModel me;
        me.id = QStringLiteral("u-1");
        me.admin = true;
        s->user.set(me);
        LocationModel here;
        here.id = QStringLiteral("loc-1");
        s->selectedLocation.set(here);
    }
    // The clock is let go last, so whatever runs while the page is torn down still sees the pinned
    // time. Leaving the override set would carry this test's date into later code.
    void cleanup() {
        endCrm();
        timing::setNowOverride({});
    }

    // ---- the load and the page's state ---------------------------------------------------------------

    void loadsByTheRouteId_data() {
        // Only a list whose first element is a string id leads to a load; every other shape must
        // send nothing at all, not even a request with an empty id.
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<int>("requests");
        QTest::newRow("[id]") << QVariant(QVariantList{QStringLiteral("l-1")}) << 1;
        QTest::newRow("no list") << QVariant() << 0;
        QTest::newRow("an empty list") << QVariant(QVariantList{}) << 0;
        QTest::newRow("a number, not an id") << QVariant(QVariantList{42}) << 0;
    }
    // Drives the controller alone, without a page. The test object is its parent and so its owner.
    void loadsByTheRouteId() {
        QFETCH(QVariant, arguments);
        QFETCH(int, requests);
        auto* c = new LeadDetailController(this);
        c->setArguments(arguments);
        // Only the row that loads has something to wait for. In the others nothing is due to
        // happen, so the queued events are run instead and the counts are read after them.
        if (requests) QTRY_COMPARE(c->leadData.value().name.value_or(QString()), QString("Bakery POS"));
        QVERIFY(test::queuedEventsHandled());
        QCOMPARE(requestsTo("crm/lead/details/l-1").size(), requests);
        // The server's whole count is compared too. A request to some other path, say one built
        // from the number 42, would pass the line above but not this one.
        QCOMPARE(m_server->requests.size(), requests);
        if (!requests) QVERIFY(!c->leadData.value().id.has_value());
        // Holds for both kinds of row: a finished load has lowered the flag, and a refused
        // argument must not leave it raised.
        QVERIFY(!c->isLoading.value());
    }

    // Reads the controller's answers straight from the model, with no server and no page. Tab 7
    // stands for an index without a section and gives an empty title.
    void sectionTitlesAndInfoLines() {
        auto* c = new LeadDetailController(this);
        QStringList titles;
        for (int tab : {0, 1, 2, 3, 7}) {
            c->selectedTab.set(tab);
            titles << c->getAppbarTitle();
        }
        QCOMPARE(titles, (QStringList{"Latest Activity", "Notes", "Follow Up Logs", "Upcoming Meetings", ""}));
        // fromJson parses the same object the server would send, so the fields below come from
        // real parsing without the wait for a load.
        c->leadData.set(StageItemModel::fromJson(m_lead));
        QStringList general, additional;
        for (const DataLine& l : c->getGeneralField())
            general << l.key.value_or(QString()) + "=" + LeadDetailController::infoValue(l);
        for (const DataLine& l : c->getAdditionalField())
            additional << l.key.value_or(QString()) + "=" + LeadDetailController::infoValue(l);
        // A line of another group is in neither half; a lead source line without a source reads "N/A".
        QCOMPARE(general, (QStringList{"City=Kochi", "Lead Sources=N/A"}));
        QCOMPARE(additional, (QStringList{"Budget=50000"}));
        QCOMPARE(c->contactName(), std::optional<QString>("Meera Nair"));
        // The lead's parent "s-2" is second in pipeLineStages, hence 1, counted from zero.
        QCOMPARE(LeadDetailController::currentStageIndex(c->leadData.value()), 1);
    }

    // Whatever is saved from the page (a note, reminder, call log or meeting, new or edited) reloads
    // the lead, so its tab and "Last activity" show it at once.
    void savesThatReloadTheLead_data() {
        // "loads" counts every load of the lead in a row: one when the controller gets its
        // arguments, one more after the save.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("loads");
        QTest::newRow("note") << "note" << 2;
        QTest::newRow("reminder") << "reminder" << 2;
        QTest::newRow("call log") << "call" << 2;
        QTest::newRow("meeting") << "meeting" << 2;
        QTest::newRow("an edited note") << "edit note" << 2;
        QTest::newRow("an edited meeting") << "edit meeting" << 2;
        QTest::newRow("an edited call log") << "edit call" << 2;
    }
    // Each branch opens a form through the page's controller, finds the form's own controller in
    // the registry, fills it and saves. The branch leaves the path of its save in "saved", and the
    // shared checks at the end use it.
    void savesThatReloadTheLead() {
        QFETCH(QString, action);
        QFETCH(int, loads);
        test::ToastRecorder toasts;
        // With the dialogs its binding hands it.
        auto* c = static_cast<LeadDetailController*>(LeadDetailBinding::build());
        // build() is called here directly and not by a route, so the test object takes ownership.
        c->setParent(this);
        c->setArguments(QVariantList{QStringLiteral("l-1")});
        QTRY_VERIFY(c->leadData.value().id.has_value());
        QString saved;
        if (action == "note") {
            // The form's controller can be looked up only after this call, which is what registers
            // it. The other branches keep the same order.
            c->addNote();
            auto* n = Registry::instance().find<CrmNoteController>();
            n->descriptionController.setText(QStringLiteral("Call again"));
            // Runs the save to its end and takes its result, so the request has been sent and
            // answered before the counts are read.
            QVERIFY(test::await(n->saveHandler()));
            saved = "crm/lead/notes/create";
        } else if (action == "reminder") {
            c->addReminder();
            auto* r = Registry::instance().find<AddReminderController>();
            // The type comes from the page and not from the test: a reminder added on a lead is
            // already one for a lead. The refId check below shows that the lead's id goes with it.
            QCOMPARE(r->reminderType.value(), QString("Lead"));
            r->titleController.setText(QStringLiteral("Follow up"));
            r->dateController.setText(QStringLiteral("04-03-2025"));
            r->timeController.setText(QStringLiteral("10:00"));
            QVERIFY(test::await(r->saveHandler()));
            saved = "crm/reminder/create";
            QCOMPARE(requestsTo(saved).first().json().toObject().value("refId").toString(), QString("l-1"));
        } else if (action == "call") {
            // The service keeps the log with the lead and as its latest activity.
            m_server->on(
                kApi + "crm/followups/logs/create",
                [this](const test::RecordedRequest& r) {
                    // The log is stored in m_lead before the answer goes out. The reload follows
                    // that answer, so it is bound to find the new log and its activity entry.
                    QJsonObject log = r.json().toObject();
                    log.insert("_id", "cl-9");
                    QJsonArray logs = m_lead.value("callLogs").toArray();
                    logs.append(log);
                    m_lead.insert("callLogs", logs);
                    QJsonArray activity = m_lead.value("activityLogs").toArray();
                    activity.append(QJsonObject{
                        {"date", log.value("date")}, {"description", "Incoming call: Busy"}, {"refType", "call"}});
                    m_lead.insert("activityLogs", activity);
                    return ScriptedAnswer::json(ok(log));
                },
                "POST");
            // Taken before the form opens. The fixture has one call log, so the reload must bring
            // the count to two.
            const qsizetype before = c->leadData.value().callLogs.size();
            c->addCallLog();
            auto* l = Registry::instance().find<CrmCallLogController>();
            l->callOutcome.set(QStringLiteral("Busy"));
            QVERIFY(test::await(l->saveHandler()));
            saved = "crm/followups/logs/create";
            // The list grows only when the reload has landed, which is after the save has
            // returned, so this has to wait. The log can reach it through the server alone: the
            // description checked next is text the handler wrote.
            QTRY_COMPARE(c->leadData.value().callLogs.size(), before + 1);
            QCOMPARE(c->leadData.value().activityLogs.last().description.value_or(QString()),
                     QStringLiteral("Incoming call: Busy"));
        } else if (action == "edit note") {
            // init answers the creates only, so each edit registers its own path, with the
            // record's id in it and PATCH as the method. A save that went to the create path would
            // leave this path's count at zero.
            m_server->on(kApi + "crm/lead/notes/update/n-1", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
            c->editNote(c->leadData.value().notes.first());
            auto* n = Registry::instance().find<CrmNoteController>();
            // The form must open with the note's own text, or saving it unchanged would overwrite
            // the note.
            QCOMPARE(n->descriptionController.text.value(), QString("Wants a kitchen printer."));
            QVERIFY(test::await(n->saveHandler()));
            saved = "crm/lead/notes/update/n-1";
        } else if (action == "edit meeting") {
            m_server->on(kApi + "crm/meeting/update/m-1", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
            c->editMeeting(c->leadData.value().meetings.first());
            auto* m = Registry::instance().find<MeetingController>();
            QCOMPARE(m->agendaController.text.value(), QString("Demo"));
            // The lead's meeting has an empty id, so this case gives the form one before it saves.
            m->meetIdController.setText(QStringLiteral("823"));
            m->dateController.setText(QStringLiteral("05-03-2025"));
            m->startTimeController.setText(QStringLiteral("14:30"));
            m->durationController.setText(QStringLiteral("90"));
            // Called by hand, since the fields are set in code. It comes after the start time and
            // the duration are in place and before the save, here and in the new meeting below.
            m->calculateEndTime();
            QVERIFY(test::await(m->saveHandler()));
            saved = "crm/meeting/update/m-1";
        } else if (action == "edit call") {
            m_server->on(kApi + "crm/followups/logs/update/cl-1", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
            c->editCallLog(c->leadData.value().callLogs.first());
            auto* l = Registry::instance().find<CrmCallLogController>();
            QCOMPARE(l->callOutcome.value(), QString("Answered"));
            QVERIFY(test::await(l->saveHandler()));
            saved = "crm/followups/logs/update/cl-1";
        } else {
            c->addMeeting(true);
            auto* m = Registry::instance().find<MeetingController>();
            m->agendaController.setText(QStringLiteral("Demo"));
            m->meetingType.set(QStringLiteral("Direct Meeting"));
            m->dateController.setText(QStringLiteral("05-03-2025"));
            m->startTimeController.setText(QStringLiteral("10:00"));
            m->durationController.setText(QStringLiteral("30"));
            m->calculateEndTime();
            UserModel u;
            u.id = QStringLiteral("u-1");
            u.name = QStringLiteral("Asha");
            // The attendee is put straight into the list, without the picker.
            m->selectedUsers.append(u);
            QVERIFY(test::await(m->saveHandler()));
            saved = "crm/meeting/create";
            // Neither value was typed in by this test. "CRM" is set on the way from the page to
            // the request, and "loc-1" is the selected location from init.
            const QJsonObject body = requestsTo(saved).first().json().toObject();
            QCOMPARE(body.value("refType").toString(), QString("CRM"));
            QCOMPARE(body.value("location").toString(), QString("loc-1"));
        }
        QCOMPARE(requestsTo(saved).size(), 1);
        // Waits until the count is reached, but QTRY stops at the first match and would miss a
        // load that comes later. Hence the queued events are run and the count is compared a
        // second time: a save that reloads twice ends at 3 and fails there.
        if (loads > 1) QTRY_COMPARE(requestsTo("crm/lead/details/l-1").size(), loads);
        QVERIFY(test::queuedEventsHandled());
        QCOMPARE(requestsTo("crm/lead/details/l-1").size(), loads);
    }

    // ---- the timeline and the call list --------------------------------------------------------------

    void activityTimeline_data() {
        // Each row gives its own "now", so the day labels can be tested around the ends of months
        // and years without touching the clock.
        QTest::addColumn<QList<ActivityLogModel>>("logs");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("lines");  // "# label" for a day, else the description
        const QDateTime march3 = at(2025, 3, 3, 9, 5);
        // The input is out of order on purpose. The days come newest first and so do the entries
        // within them: 9:00 "d" before 8:00 "c", then 18:00 "a" before 10:00 "b". The undated
        // entry leaves neither a line nor a header.
        QTest::newRow("undated dropped, newest first, today and yesterday")
            << QList<ActivityLogModel>{entry(at(2025, 3, 2, 10), "b"), entry(std::nullopt, "none"),
                                       entry(at(2025, 3, 3, 8), "c"), entry(at(2025, 3, 2, 18), "a"),
                                       entry(at(2025, 3, 3, 9), "d")}
            << march3 << QStringList{"# Today", "d", "c", "# Yesterday", "a", "b"};
        // "Yesterday" is used only inside the same month. 28 February seen from 1 March is one day
        // back, yet it shows its full date.
        QTest::newRow("the day before a month's start: its date")
            << QList<ActivityLogModel>{entry(at(2023, 2, 28), "feb")} << at(2023, 3, 1)
            << QStringList{"# 28 February 2023", "feb"};
        QTest::newRow("the day before a year's start: its date")
            << QList<ActivityLogModel>{entry(at(2024, 12, 31), "eve")} << at(2025, 1, 1)
            << QStringList{"# 31 December 2024", "eve"};
        // The entry is at 23:59 and now is noon of the next day, just over twelve hours later. The
        // label goes by the calendar day, not by the hours between.
        QTest::newRow("yesterday within a month") << QList<ActivityLogModel>{entry(at(2023, 3, 1, 23, 59), "late")}
                                                  << at(2023, 3, 2) << QStringList{"# Yesterday", "late"};
        // Days are told apart by their whole date. A key made of day and month alone would put
        // both entries under one header.
        QTest::newRow("the same day of two years")
            << QList<ActivityLogModel>{entry(at(2023, 3, 5), "old"), entry(at(2024, 3, 5), "new")} << march3
            << QStringList{"# 05 March 2024", "new", "# 05 March 2023", "old"};
        QTest::newRow("only undated: nothing")
            << QList<ActivityLogModel>{entry(std::nullopt, "x")} << march3 << QStringList{};
    }
    void activityTimeline() {
        QFETCH(QList<ActivityLogModel>, logs);
        QFETCH(QDateTime, now);
        QFETCH(QStringList, lines);
        // The timeline takes today as an argument, so the pinned clock of init plays no part here.
        lead_detail::ActivityTimeline timeline(logs, now.date());
        QStringList got;
        // Headers get the "# " mark, so one list of strings checks the text, the order and the
        // kind of every line.
        for (const auto& l : timeline.lines()) got << (l.header ? "# " + l.text : l.text);
        QCOMPARE(got, lines);
    }

    void timelineEntryLooks() {
        lead_detail::ActivityTimeline timeline(
            {entry(at(2025, 3, 3, 21, 5), "Stage changed", "lead", "Asha"),
             entry(at(2025, 3, 3, 20, 0), "Called", "call", ""), entry(at(2025, 3, 3, 19, 0), "Noted", QString())},
            QDate(2025, 3, 3));
        const auto& l = timeline.lines();
        QCOMPARE(l.size(), 4);
        QCOMPARE(l.at(1).byLine, QString("Asha, 09:05 PM"));
        // The "lead" entry has the plain marker; the call, and the entry without a type, have the
        // glyph.
        QVERIFY(l.at(1).plainMarker);
        QCOMPARE(l.at(2).byLine, QString(", 08:00 PM"));  // a user without a name
        QVERIFY(!l.at(2).plainMarker);
        QVERIFY(!l.at(3).plainMarker);  // no refType: the glyph
        // A day's entries 10 apart, 5 after its last one.
        QVERIFY(!l.at(1).lastOfDay && !l.at(2).lastOfDay && l.at(3).lastOfDay);
        // The sum follows the lines down: header 34, three entries of 54, two gaps of 10 between
        // them and 5 after the last, 221 in all. The height has to match what is drawn, so a
        // change to any of these sizes belongs here as well.
        QCOMPARE(timeline.sizeHint().height(), 34 + 54 + 10 + 54 + 10 + 54 + 5);
    }

    // A group holds the positions of its logs in the given list, not copies. Whoever uses the rows
    // must therefore index the same list that was passed in, undated logs included.
    void callLogGroups() {
        QList<CrmFollowUpLogModel> logs;
        // The days are mixed as 2, 1, 2, so the first and third logs must meet in one group
        // although another day lies between them.
        for (const auto& [day, text] : {std::pair{2, "first"}, std::pair{1, "second"}, std::pair{2, "third"}}) {
            CrmFollowUpLogModel l;
            l.date = at(2025, 3, day, 10);
            l.description = QString::fromLatin1(text);
            logs << l;
        }
        logs << CrmFollowUpLogModel{};  // no date: left out
        const auto groups = LeadDetailController::callLogTimeline(logs, QDate(2025, 3, 3));
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).label, QString("Yesterday"));
        QCOMPARE(groups.at(0).rows, (QList<int>{0, 2}));  // list order kept within the day
        QCOMPARE(groups.at(1).label, QString("01 March 2025"));
        QCOMPARE(groups.at(1).rows, (QList<int>{1}));
    }

    // An outcome the function doesn't know takes the colour of "Out Of Network".
    void outcomeColoursAndTileWidths_data() {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QColor>("color");
        QTest::newRow("Answered") << "Answered" << QColor::fromRgba(0xFF3BCF88u);
        QTest::newRow("Busy") << "Busy" << getCallLogTypeColor(QStringLiteral("Busy"));
        QTest::newRow("unknown") << "Voicemail" << getCallLogTypeColor(QStringLiteral("Out Of Network"));
    }
    void outcomeColoursAndTileWidths() {
        QFETCH(QString, outcome);
        QFETCH(QColor, color);
        QCOMPARE(getCallLogTypeColor(outcome), color);
        // "Voicemail" has the fallback colour, so this shows that "Busy" is known by name and has
        // a colour of its own.
        QVERIFY(getCallLogTypeColor(QStringLiteral("Busy")) != getCallLogTypeColor(QStringLiteral("Voicemail")));
        // The share of the width shrinks as the window grows: 70 percent of 1000 is 700, 50
        // percent of 1366 is 683, 30 percent of 1950 is 585.
        QCOMPARE(followupTileWidth(1000), 700);
        QCOMPARE(followupTileWidth(1366), 683);
        QCOMPARE(followupTileWidth(1950), 585);
        QCOMPARE(followupTileWidth(767), 0);  // small windows: the whole width
    }

    // ---- the meetings ---------------------------------------------------------------------------------

    void formatDuration_data() {
        // Covers the singular and plural of both units and the parts left out: 60 is "1 hour" with
        // no minutes behind it, while 0 still reads "0 minutes" and not an empty text.
        QTest::addColumn<double>("minutes");
        QTest::addColumn<QString>("text");
        for (const auto& [m, t] :
             {std::pair{0.0, "0 minutes"}, std::pair{1.0, "1 minute"}, std::pair{59.0, "59 minutes"},
              std::pair{60.0, "1 hour"}, std::pair{61.0, "1 hour 1 minute"}, std::pair{120.0, "2 hours"},
              std::pair{150.0, "2 hours 30 minutes"}, std::pair{90.9, "1 hour 30 minutes"}})
            QTest::newRow(qPrintable(QString::number(m))) << m << QString::fromLatin1(t);
    }
    void formatDuration() {
        QFETCH(double, minutes);
        QFETCH(QString, text);
        // The cast cuts the fraction off. 90.9 becomes 90 and reads "1 hour 30 minutes"; rounding
        // would make it 91 and one minute more.
        QCOMPARE(LeadDetailController::formatDuration(qint64(minutes)), text);
    }

    // The status is matched letter by letter, case included. Anything but the four known words has
    // no colour, and an empty optional means no badge.
    void statusBadges_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("badge");
        for (const char* s : {"Scheduled", "Pending", "Completed", "Cancelled"})
            QTest::newRow(s) << QString::fromLatin1(s) << true;
        QTest::newRow("lower case") << "completed" << false;
        QTest::newRow("another word") << "Postponed" << false;
        QTest::newRow("empty") << "" << false;
    }
    void statusBadges() {
        QFETCH(QString, status);
        QFETCH(bool, badge);
        QCOMPARE(LeadDetailController::meetStatusColor(status).has_value(), badge);
    }

    // The card of a meeting: its badge, duration, attendees in order, the copies and "N/A".
    void meetingCard() {
        test::ToastRecorder toasts;
        LeadDetailController* c = openDetail({1366, 768});
        QVERIFY(c);
        c->selectedTab.set(3);
        QWidget* card = nullptr;
        QTRY_VERIFY((card = shown(host(), "meetingCard")) != nullptr);
        QCOMPARE(shown<QLabel>(card, "meetingStatus")->text(), QString("Completed"));
        // The fixture's 90.9 minutes, cut to 90 on its way to the card.
        QCOMPARE(shown<CustomText>(card, "meetingDuration")->text(), QString("1 hour 30 minutes"));
        QStringList attendees;
        // findChildren gives the avatars in the order they were added to their parent, so this
        // compares with the order of the participants in the lead. The object name carries the
        // kind of attendee.
        for (auto* a : shown(card, "meetingAttendance")->findChildren<AvatarWidget*>()) attendees << a->objectName();
        QCOMPARE(attendees, (QStringList{"attendee_user", "attendee_customer", "attendee_crmContact"}));
        // An empty id shows "N/A" without a copy button; the link copies with its toast.
        QVERIFY(!shown(card, "meetingIdCopy"));
        click(shown(card, "meetingLinkCopy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("https://meet.example.com/x"));
        QCOMPARE(toasts.messages().last(), QString("Meeting Link Copied"));
        // The password shows as bullets, with no way to reveal it; its copy is the real text.
        auto* password = shown<CustomText>(card, "meetingPasswordText");
        // Eight bullets for a password of six characters: the number is fixed, so the card doesn't
        // give away the length.
        QCOMPARE(password->text(), QString(8, QChar(0x2022)));
        QVERIFY(!card->findChild<QAbstractButton*>("revealPassword"));
        // The attachments inside the facts' box, side by side and wrapping by the width.
        QWidget* tiles = shown(card, "attachmentTiles");
        QVERIFY(tiles);
        QVERIFY(shown(card, "meetingFacts")->isAncestorOf(tiles));
        // Tiles of one row share the same y, so the row breaks can be read from the tops alone.
        QList<int> tops;
        for (auto* t : tiles->findChildren<CustomMediaWidget*>()) tops << t->y();
        QCOMPARE(tops.size(), 4);
        QCOMPARE(tops.at(1), tops.at(0));
        // Counts the tiles that are level with the first, which is the length of the first row.
        const int perRow = int(std::count(tops.begin(), tops.end(), tops.at(0)));
        // n tiles of width w with gaps of 10 need n*w + (n-1)*10, so n is (width + 10) / (w + 10)
        // rounded down. With a width of 620 and tiles of 200 that is 630 / 210 = 3; without the
        // added 10 it would come out as 2. The min is there because the meeting has four files.
        QCOMPARE(perRow, std::min(4, (tiles->width() + 10) / (tiles->findChild<CustomMediaWidget*>()->width() + 10)));
        click(shown(card, "meetingPasswordCopy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("s3cret"));
        QCOMPARE(toasts.messages().last(), QString("Meeting Password Copied"));
        // The computer beside the subject joins the meeting: its link goes to the browser.
        test::RecordingOpener links;
        click(shown(card, "joinMeeting"));
        QTRY_COMPARE(links.links.size(), 1);
        QCOMPARE(links.links.first().toString(), QString("https://meet.example.com/x"));
    }

    // A note's card: the writer and date, the private glyph; a note without either shows "N/A".
    void noteCards() {
        // The second note has no writer, date or private flag. It goes into m_lead before the page
        // opens, because the one load happens then.
        QJsonArray notes = m_lead.value("notes").toArray();
        notes.append(QJsonObject{{"_id", "n-2"}, {"description", "Anonymous"}});
        m_lead.insert("notes", notes);
        LeadDetailController* c = openDetail({1366, 768});
        QVERIFY(c);
        c->selectedTab.set(1);
        QTRY_COMPARE(shownAll(host(), "noteCard").size(), 2);
        QCOMPARE(texts(shownAll<CustomText>(host(), "noteWriter")), (QStringList{"Asha Menon", "N/A"}));
        // The note's hour has no leading zero, "2:30 PM", unlike the timeline's "09:05 PM" and the
        // reminder card's "02:30 PM". The formats are separate, so a change to one shouldn't be
        // carried over to the others.
        QCOMPARE(texts(shownAll<CustomText>(host(), "noteDate")), (QStringList{"02 Mar 2025, 2:30 PM", "N/A"}));
        QCOMPARE(shownAll(host(), "notePrivate").size(), 1);
        QCOMPARE(shownAll(host(), "notePublic").size(), 1);  // a missing flag: not private
        // The first card is the note "n-1". The title found in the form below shows that the
        // dialog got this note and not the last one or an empty form.
        click(shownAll(host(), "editNote").first());
        QTRY_VERIFY(shown(host(), "noteDialog"));
        QCOMPARE(Registry::instance().find<CrmNoteController>()->titleController.text.value(), QString("Two counters"));
    }

    // ---- the screen ------------------------------------------------------------------------------------

    void screenAtBothSizes_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("400x800") << QSize(400, 800);
    }
    void screenAtBothSizes() {
        QFETCH(QSize, size);
        LeadDetailController* c = openDetail(size);
        QVERIFY(c);
        // The same bound as in the program: 768 and wider is the large view.
        const bool small = size.width() < 768;
        QTRY_VERIFY(shown(host(), small ? "LeadDetailSmallScreenView" : "LeadDetailLargeScreenView"));
        if (!small) {
            QTRY_COMPARE(shownText(host(), "leadContactName"), QString("Meera Nair"));
            QVERIFY(shown(host(), "lastActivity"));
            // "Last activity" behind a small green dot (a mark of its own, not a glyph of the text).
            QVERIFY(shownText(host(), "lastActivity").startsWith(QStringLiteral("Last activity: ")));
            QVERIFY(shown(host(), "lastActivityDot"));
            // A point inside the dot is read from its own picture, so the check is on the drawn
            // colour and not on a property.
            QCOMPARE(shown(host(), "lastActivityDot")->grab().toImage().pixelColor(4, 4).name(),
                     QStringLiteral("#3bcf88"));
            QTRY_VERIFY(shown<CustomStepper>(host(), "leadStepper"));
            const auto steps = shown<CustomStepper>(host(), "leadStepper")->stepWidgets();
            QCOMPARE(steps.size(), 4);
            // The lead is in stage 1 of 0 to 3. The step before it is done, its own is reached but
            // not done, and the one after it is not reached.
            QVERIFY(steps.at(0)->isDone() && steps.at(1)->isReached() && !steps.at(1)->isDone() &&
                    !steps.at(2)->isReached());
            shot("activity");
            for (int tab = 1; tab <= 3; ++tab) {
                c->selectedTab.set(tab);
                // Waits for the title to change first, so the picture doesn't show the section
                // before.
                QTRY_COMPARE(shownText(host(), "leadSectionTitle"), c->getAppbarTitle());
                shot(QStringLiteral("section%1").arg(tab));
            }
            QCOMPARE(c->selectedMobileTab.value(), 0);  // the two selections are apart
            click(shown(host(), "additionalInfoTab"));
            // The view adds the colon to the key. The "Stray" line of the fixture must not turn up
            // here, as it belongs to neither half.
            QTRY_COMPARE(texts(shownAll<CustomText>(host(), "infoKey")), (QStringList{"Budget:"}));
        } else {
            QTRY_VERIFY(shown(host(), "leadTabBar"));
            QVERIFY(!shown(host(), "leadAddButton"));  // no add button on Info
            shot("info");
            // The small view counts its tabs from 0 to 4, with Info first, and the large one its
            // sections from 0 to 3. The same number therefore means different pages, and each view
            // has its own selection.
            for (int tab = 1; tab <= 4; ++tab) {
                c->selectedMobileTab.set(tab);
                // The add button belongs to tabs 2, 3 and 4. Converting the pointer to bool lets
                // the same line check that it is gone on tab 1.
                QTRY_COMPARE(bool(shown(host(), "leadAddButton")), tab >= 2);
                shot(QStringLiteral("tab%1").arg(tab));
            }
            QCOMPARE(c->selectedTab.value(), 0);
        }
    }

    // Each dialog opened from the page, pictured; "Cancel" removes its controller.
    void dialogsFromThePage_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("400x800") << QSize(400, 800);
    }
    void dialogsFromThePage() {
        QFETCH(QSize, size);
        LeadDetailController* c = openDetail(size);
        QVERIFY(c);
        // Pairs a dialog's object name with how it opens and with whether its controller is still
        // in the registry, so one loop can run all four through the same steps.
        struct Case {
            const char* name;
            std::function<void()> open;
            std::function<bool()> registered;
        };
        Registry& r = Registry::instance();
        const QList<Case> cases{
            {"noteDialog", [c] { c->addNote(); }, [&r] { return r.isRegistered<CrmNoteController>(); }},
            {"callLogDialog", [c] { c->addCallLog(); }, [&r] { return r.isRegistered<CrmCallLogController>(); }},
            {"reminderDialog", [c] { c->addReminder(); }, [&r] { return r.isRegistered<AddReminderController>(); }},
            {"meetingDialog", [c] { c->addMeeting(true); }, [&r] { return r.isRegistered<MeetingController>(); }}};
        // The dialogs are opened one after another on the same page, so each must be fully gone
        // before the next one opens.
        for (const Case& k : cases) {
            k.open();
            QWidget* dialog = nullptr;
            QTRY_VERIFY((dialog = shown(host(), QString::fromLatin1(k.name))) != nullptr);
            shot(QString::fromLatin1(k.name));
            QVERIFY(k.registered());
            // While a save or an upload runs, the reminder and meeting forms lie under the program's
            // icon; a refused save lifts it and keeps the dialog.
            if (QByteArray(k.name) == "reminderDialog") {
                auto* reminder = r.find<AddReminderController>();
                QVERIFY(!shown(dialog, "reminderLoading"));
                // Takes the place of the success from init. The answer is held at the server until
                // it is released, which keeps the form in its loading state for as long as the
                // checks and the picture take.
                m_server->on(kApi + "crm/reminder/create",
                             ScriptedAnswer::heldBack(
                                 ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Not now"}}, 400)),
                             "POST");
                reminder->titleController.setText(QStringLiteral("Call back"));
                reminder->dateController.setText(QStringLiteral("05-03-2025"));
                reminder->timeController.setText(QStringLiteral("14:30"));
                reminder->reminderType.set(QStringLiteral("Lead"));
                // Started without waiting for it. The save can't end before the answer is released
                // further down, so an await here would never return.
                fire(reminder->saveHandler());
                // Shows that the form accepted its values and the request has reached the server.
                // Only then is there something to release.
                QTRY_COMPARE(m_server->heldCount(), 1);
                QTRY_VERIFY(shown(dialog, "reminderLoading"));
                shot("reminderDialog_loading", test::Settle::AroundSpinners);
                QCOMPARE(m_server->releaseHeld(), 1);
                QTRY_VERIFY(!reminder->isLoading.value());
                QTRY_VERIFY(!shown(dialog, "reminderLoading"));
                // A refused save must leave the form open, so what was typed in is not lost.
                QVERIFY(shown(host(), "reminderDialog"));
            }
            if (QByteArray(k.name) == "meetingDialog") {
                auto* meeting = r.find<MeetingController>();
                QVERIFY(!shown(dialog, "meetingLoading"));
                // The flag is set by hand here, without a held request, because only the link
                // between it and the icon is under test.
                meeting->isLoading.set(true);
                QTRY_VERIFY(shown(dialog, "meetingLoading"));
                shot("meetingDialog_loading", test::Settle::AroundSpinners);
                meeting->isLoading.set(false);
                QTRY_VERIFY(!shown(dialog, "meetingLoading"));
            }
            click(dialog->findChild<CancelButton*>());
            QTRY_VERIFY(!shown(host(), QString::fromLatin1(k.name)));
            // The controller has to go with its dialog. One left in the registry would be found by
            // the next opening, with the old values still in its fields.
            QTRY_VERIFY(!k.registered());
        }
    }

    // The reminders page: rows, the filter watch through the grid's own filters, cards below 768.
    void remindersScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("400x800") << QSize(400, 800);
    }
    // The second reminder has a title and an id and nothing else, so both layouts have to cope
    // with a missing date, type and user list.
    void remindersScreen() {
        QFETCH(QSize, size);
        const QJsonObject asha{{"_id", "u-1"}, {"name", "Asha Menon"}};
        // Registered before the page is pushed, since the page loads its reminders as it opens.
        m_server->on(kApi + "crm/reminder/get/all",
                     ScriptedAnswer::json(
                         ok(QJsonObject{{"docs", QJsonArray{QJsonObject{{"_id", "r-1"},
                                                                        {"title", "Call Meera"},
                                                                        {"refType", "LEAD"},
                                                                        {"date", "2025-03-05T14:30:00+05:30"},
                                                                        {"notifyBefore", 15},
                                                                        {"toUsers", QJsonArray{asha}}},
                                                            QJsonObject{{"_id", "r-2"}, {"title", "Send quote"}}}},
                                        {"totalDocs", 2},
                                        {"pageNo", 0},
                                        {"limit", 25},
                                        {"totalPages", 1}})),
                     "GET");
        open(size);
        auto t = m_window.nav()->pushNamed(QStringLiteral("/reminders"));
        Q_UNUSED(t);
        RemindersController* c = nullptr;
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<RemindersController>()) != nullptr);
        QTRY_COMPARE(c->reminders.size(), 2);
        QTRY_VERIFY(!c->isLoading.value());
        if (size.width() < 768) {
            QTRY_COMPARE(shownAll(host(), "reminderCard").size(), 2);
            QCOMPARE(shownText(host(), "reminderCardDate"), QString("05 Mar, 2025"));
            QCOMPARE(shownText(host(), "reminderCardTime"), QString("02:30 PM"));
            shot("reminders");
            return;
        }
        ListGrid* list = nullptr;
        // The list can be there before its grid is. The order of the conditions keeps a missing
        // list or grid from being dereferenced while the test waits.
        QTRY_VERIFY((list = shown<ListGrid>(host(), "RemindersTable")) && list->grid() &&
                    list->grid()->shown()->rowCount() == 2);
        shot("reminders");
        // Later counts are compared with this number, so the test doesn't depend on how many loads
        // the opening takes.
        const int loads = int(requestsTo("crm/reminder/get/all").size());
        list->grid()->setFilter(QStringLiteral("title"), QStringLiteral("call"));
        QTRY_COMPARE(requestsTo("crm/reminder/get/all").size(), loads + 1);
        QTRY_VERIFY(!c->isLoading.value() && shown<ListGrid>(host(), "RemindersTable"));
        // Looked up again after the load, because the widget from before the filter may have been
        // replaced by then.
        list = shown<ListGrid>(host(), "RemindersTable");
        QTRY_VERIFY(list->grid());
        // A null text takes the filter off, and that too must load once.
        list->grid()->setFilter(QStringLiteral("title"), QString());
        QTRY_COMPARE(requestsTo("crm/reminder/get/all").size(), loads + 2);
        QVERIFY(test::queuedEventsHandled());
        // After the queued events the count must still be the same. A filter watch that answered
        // its own reload with another one would be caught here.
        QCOMPARE(requestsTo("crm/reminder/get/all").size(), loads + 2);
        QString pdfTitle;
        // Replaces the export with one that notes the title and ends at once, so the click is
        // tested without making a document.
        c->exportPdf = [&](QString title, GridSnapshot) -> QCoro::Task<> {
            pdfTitle = title;
            co_return;
        };
        QTRY_VERIFY(shown(host(), "exportPdf"));
        click(shown(host(), "exportPdf"));
        QTRY_COMPARE(pdfTitle, QString("Reminders"));
        click(shown(host(), "addReminder"));
        QTRY_VERIFY(shown(host(), "reminderDialog"));
    }

    // ---- the screens of fixed content ----------------------------------------------------------------

    void fixedScreens() {
        open({1366, 768});
        auto t = m_window.nav()->pushNamed(QStringLiteral("/leads"));
        Q_UNUSED(t);
        QTRY_VERIFY(shown(host(), "newLead"));
        QVERIFY(shown(host(), "headerOnlyTable"));
        click(shown(host(), "newLead"));
        QTRY_COMPARE(m_window.nav()->currentName(), QString("/add-lead"));
        QTRY_VERIFY(shown(host(), "fixedSave"));
        click(shown(host(), "fixedSave"));  // does nothing
        // "Save" should have no effect, and there is nothing to wait for, so the queue is run
        // before the route is compared.
        QVERIFY(test::queuedEventsHandled());
        QCOMPARE(m_window.nav()->currentName(), QString("/add-lead"));
        click(shown(host(), "fixedCancel"));
        answerLeaveQuestion();
        QTRY_COMPARE(m_window.nav()->currentName(), QString("/leads"));
        // The small list: "+" opens the form; the filter sheet's "Reset" closes the sheet.
        host()->resize(400, 800);
        // The page swaps its layout when the host is resized, without a new route, so the small
        // view's button is waited for.
        QTRY_VERIFY(shown(host(), "addLeadButton"));
        click(shown(host(), "leadsFilter"));
        QTRY_VERIFY(m_window.nav()->isDialogOnTop());
        QTRY_VERIFY(shown(host(), "leadsFilterReset"));
        click(shown(host(), "leadsFilterReset"));
        QTRY_VERIFY(!m_window.nav()->isDialogOnTop());
        click(shown(host(), "addLeadButton"));
        QTRY_COMPARE(m_window.nav()->currentName(), QString("/add-lead"));
        // At this size the same route shows its small form, and its "Cancel" asks the same
        // question as the large one.
        QTRY_VERIFY(shown(host(), "AddLeadMobileView"));
        click(shown(host(), "fixedCancel"));
        answerLeaveQuestion();
        QTRY_COMPARE(m_window.nav()->currentName(), QString("/leads"));
        host()->resize(1366, 768);
        auto g = m_window.nav()->pushNamed(QStringLiteral("/lead-groups"));
        Q_UNUSED(g);
        QTRY_VERIFY(shown(host(), "newLeadGroup"));
        click(shown(host(), "newLeadGroup"));
        QTRY_COMPARE(m_window.nav()->currentName(), QString("/add-new-lead-group"));
        // Pushed on top of the open group form. Nothing is left by that, so no question has to be
        // answered.
        auto m = m_window.nav()->pushNamed(QStringLiteral("/meeting"));
        Q_UNUSED(m);
        QTRY_COMPARE(shownText(host(), "meetingViewText"), QString("MeetingView is working"));
    }

    // ---- speed ------------------------------------------------------------------------------------------

    void fiveThousandEntryTimeline() {
        QList<ActivityLogModel> logs;
        logs.reserve(5000);
        const QDateTime start = at(2024, 1, 1, 9);
        // An entry every four hours makes six a day, so 5,000 of them spread over more than 800
        // days, each with its own header. The 0 to 6 extra minutes vary the times but are too few
        // to change the order.
        for (int i = 0; i < 5000; ++i)
            logs << entry(start.addSecs(qint64(i) * 4 * 3600 + (i % 7) * 60), QStringLiteral("Entry %1").arg(i), "call",
                          "Asha");
        // Turns the list newest first, the order in which the timeline shows it.
        std::reverse(logs.begin(), logs.end());
        open({1366, 768});
        // Started after the entries are built and the window is open, so the figure covers the
        // grouping, the layout and the first paint.
        QElapsedTimer clock;
        clock.start();
        auto* timeline = new lead_detail::ActivityTimeline(logs, QDate(2025, 3, 3), host());
        timeline->resize(900, 600);
        timeline->show();
        QVERIFY(QTest::qWaitForWindowExposed(timeline->window()));
        // Paints at once instead of leaving it to a later event, so the cost of drawing falls
        // inside the measured time.
        timeline->repaint();
        const qint64 ms = clock.elapsed();
        QVERIFY(timeline->lines().first().header);
        // More than 5,000 because the day headers are lines as well.
        QVERIFY(timeline->lines().size() > 5000);
        // The bound is checked in the optimised bench build only: elsewhere the figure says how fast
        // this machine is, not whether the timeline is right.
        KEMORA_BENCH_ROW("a timeline of 5,000 entries grouped and shown", double(ms), 200.0, "ms");
        // The host is its parent and would keep it until the window goes, so it is removed here.
        delete timeline;
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so its generated .moc has to be included
// after it, at the end and outside the namespace.
KEMORA_TEST_MAIN(TestCrmLeadDetail)
}  // namespace tst_crm_lead_detail
#include "tst_crm_lead_detail.moc"
