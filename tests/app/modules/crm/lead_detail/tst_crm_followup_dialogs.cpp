// The call log, note, meeting and reminder dialogs' controllers against a loopback server on a
// pinned clock: defaults, the refusals in their order, the bodies sent and their paths, uploads into
// their folders, the time arithmetic (a meeting past midnight, a duration of 0 or less refused), one
// save or upload at a time; the reminders list's rows, filter watch and exports.
#include "app/helpers/date_input_formatters.h"
#include "app/modules/crm/kit/bindings/add_reminder_binding.h"
#include "app/modules/crm/kit/bindings/meeting_binding.h"
#include "app/modules/crm/kit/controllers/reminders_controller.h"
#include "app/modules/crm/lead_detail/bindings/lead_detail_binding.h"
#include "app/modules/crm/lead_detail/controllers/crm_call_log_controller.h"
#include "app/modules/crm/lead_detail/controllers/crm_note_controller.h"
#include "app/platform/file_picker.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/service_answer.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace tst_crm_followup_dialogs {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Full path prefix as the server sees it. The base URL set in init ends in "/api/v1" without a
// slash, so scripted answers and recorded requests match only when both are keyed with this prefix
// in front of the service path.
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// Hands out the files a test names, one per pick.
class QueuedPicker : public FilePicker {
public:
    QStringList paths;
    // Takes from the front of the list, so files come out in the order a test wrote them. The
    // argument is ignored, and an empty list gives nullopt, meaning no file was picked, rather
    // than an error.
    QCoro::Task<std::optional<QString>> pickFile(QStringList) override {
        if (paths.isEmpty()) co_return std::nullopt;
        co_return paths.takeFirst();
    }
};

// The smallest lead the dialogs are opened with: an id and an empty parent, with no contact. A
// test that checks the customer has to add the contact itself, as callLogBodies does.
StageItemModel leadOf(const QString& id) {
    StageItemModel l;
    l.id = id;
    l.parent = QString();
    return l;
}

}  // namespace

// Runs the controllers without visible widgets: a test opens a dialog or builds a controller, sets
// its fields as a user would, awaits its handlers, then reads the toasts and the requests the
// loopback server recorded. QTest calls init and cleanup around each test and each data row, so
// server, registry, clock and picker start afresh every time; only the temporary folder is shared
// by the whole run.
class TestCrmFollowupDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;
    // Installed by raw pointer, so it must live longer than its installation; cleanup takes it out
    // again. Its leftover paths are cleared there too, so that one test's files cannot be picked
    // by the next.
    QueuedPicker m_picker;
    QTemporaryDir m_dir;

    // Takes the service path without the prefix, for example "files" for "/api/v1/files". Many
    // checks call first() on the result, which asserts in a debug build when the list is empty, so
    // make sure that a request was sent before reading it.
    QList<test::RecordedRequest> requestsTo(const QString& path) const { return m_server->requestsTo(kApi + path); }
    // Creates the file in the shared temporary folder, replacing one of the same name. The local
    // QFile closes as the function returns, which flushes the text to disk before a controller
    // opens the path for its upload.
    QString file(const QString& name) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("kemora test file");
        return path;
    }

private Q_SLOTS:
    // The server has to exist before the base URL is set, since its address is known only then.
    // The clock is pinned before a test can open a dialog, because the dialogs take their default
    // date and time from it.
    void init() {
        timing::setScale(0.05);
        // The default texts the tests expect come from this moment: "03-03-2025" and "09:05" in
        // the call log, "03 Mar, 2025" and "09:05 AM" in a reminder row without a date.
        timing::setNowOverride([] { return QDateTime(QDate(2025, 3, 3), QTime(9, 5)); });
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        // Default success answers for the four create paths. A test that needs a refusal or a held
        // answer calls on() again for the same path and method, and that later answer takes the
        // place of this one.
        for (const char* path :
             {"crm/lead/notes/create", "crm/followups/logs/create", "crm/meeting/create", "crm/reminder/create"})
            m_server->on(kApi + path, ScriptedAnswer::json(ok(QJsonObject{{"_id", "new-1"}})), "POST");
        // Counts uploads within one test. It is shared with the lambda, which is still called
        // after init has returned. As init makes a new counter each time, the first upload of a
        // test is f-1 and the second f-2, and noteUploadsAndSave relies on those ids.
        auto count = std::make_shared<int>(0);
        m_server->on(
            kApi + "files",
            [count](const test::RecordedRequest&) {
                // Incremented once per request and kept in a local, so that the id, the name and
                // the path in one answer carry the same number.
                const int uploads = ++*count;
                return ScriptedAnswer::json(
                    ok(QJsonObject{{"_id", QString("f-%1").arg(uploads)},
                                   {"originalName", QString("file%1.pdf").arg(uploads)},
                                   {"path", QString("https://files.example.com/f-%1.pdf").arg(uploads)}}));
            },
            "POST");
        // The call log sends the selected location with its body, and callLogBodies expects
        // "loc-1" there. The registry is emptied in cleanup, so this controller has to be put back
        // for each test.
        auto* s = Registry::instance().put<UserstateController>();
        LocationModel here;
        here.id = QStringLiteral("loc-1");
        s->selectedLocation.set(here);
        FilePicker::install(&m_picker);
    }
    // QTest runs this after a failed test too, so nothing set in init leaks into the next.
    // Controllers go with the registry while the server still stands, and the server is dropped
    // last; keep that order when adding to it.
    void cleanup() {
        FilePicker::install(nullptr);
        m_picker.paths.clear();
        Registry::instance().reset();
        installation::reset();
        timing::setNowOverride({});
        timing::setScale(1.0);
        m_server.reset();
    }

    // ---- the call log ------------------------------------------------------------------------------

    void callLogDefaultsAndRefusal() {
        // A new log opens with date, time and call type filled in, so the empty outcome alone
        // causes the refusal. The check runs before anything is sent: the server has seen no
        // request at all, not even one from opening the dialog.
        test::ToastRecorder toasts;
        CrmCallLogController::showAddCallLogDialogCrm(&LeadDetailBinding::callLogDialog, leadOf("l-1"));
        auto* c = Registry::instance().find<CrmCallLogController>();
        QCOMPARE(c->dateController.text.value(), QString("03-03-2025"));
        QCOMPARE(c->timeController.text.value(), QString("09:05"));
        QCOMPARE(c->callType.value(), QString("Incoming"));
        QVERIFY(c->callOutcome.value().isEmpty());
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts.messages(), (QStringList{"Please Select Date, Time, Call Type and Call Outcome"}));
        QVERIFY(!c->isLoading.value());
        QVERIFY(m_server->requests.isEmpty());
    }

    // Each row gives the two texts as typed and the time expected in the body, to the minute.
    // "9:5" is read as 09:05, while hour 25 and the 31st of February are refused rather than
    // rolled over into the next day or month. "--" has the separators of a date but no numbers.
    void callLogTimeTexts_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("sent");  // empty: refused
        QTest::newRow("one-digit hour and minute") << "03-03-2025"
                                                   << "9:5"
                                                   << "2025-03-03T09:05";
        QTest::newRow("two digits") << "03-03-2025"
                                    << "21:30"
                                    << "2025-03-03T21:30";
        QTest::newRow("an hour past the day") << "03-03-2025"
                                              << "25:00"
                                              << "";
        QTest::newRow("a date that is no day") << "31-02-2025"
                                               << "10:00"
                                               << "";
        QTest::newRow("dashes only") << "--"
                                     << "10:00"
                                     << "";
    }
    void callLogTimeTexts() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, sent);
        test::ToastRecorder toasts;
        CrmCallLogController::showAddCallLogDialogCrm(&LeadDetailBinding::callLogDialog, leadOf("l-1"));
        auto* c = Registry::instance().find<CrmCallLogController>();
        // The refusal message is the same for a missing outcome as for a bad time. With the
        // outcome set, a refusal can come only from the date or time text under test.
        c->callOutcome.set(QStringLiteral("Busy"));
        c->dateController.setText(date);
        c->timeController.setText(time);
        const bool saved = test::await(c->saveHandler());
        QCOMPARE(saved, !sent.isEmpty());
        QVERIFY(!c->isLoading.value());  // never left busy
        // A refused row ends here, because there is no request whose body could be read below.
        if (sent.isEmpty()) {
            QCOMPARE(toasts.messages().last(), QString("Please Select Date, Time, Call Type and Call Outcome"));
            QVERIFY(m_server->requests.isEmpty());
            return;
        }
        const QJsonObject body = requestsTo("crm/followups/logs/create").first().json().toObject();
        // Local wall-clock time without zone, as the service keeps it.
        QCOMPARE(body.value("date").toString(), sent + QStringLiteral(":00.000"));
    }

    // The call is with the lead's customer (its contact): shown and sent; an edited log keeps the
    // customer it was saved with, and one saved without takes the lead's.
    void callLogBodies_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("storedCustomer");
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<QString>("customerName");
        QTest::newRow("new") << false << false << "cc-7"
                             << "Meera Das";
        QTest::newRow("edit, saved with a customer") << true << true << "ac-3"
                                                     << "Lulu";
        QTest::newRow("edit, saved without one") << true << false << "cc-7"
                                                 << "Meera Das";
    }
    // The stored log decides both the request and the customer. Without one the dialog posts to
    // the create path; with one it patches the path that ends in the log's id. The stored customer
    // wins over the lead's contact, which fills in when the log has none.
    void callLogBodies() {
        QFETCH(bool, edit);
        QFETCH(bool, storedCustomer);
        QFETCH(QString, customerId);
        QFETCH(QString, customerName);
        m_server->on(kApi + "crm/followups/logs/update/cl-9", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
        test::ToastRecorder toasts;
        std::optional<CrmFollowUpLogModel> stored;
        if (edit) {
            CrmFollowUpLogModel l;
            l.id = QStringLiteral("cl-9");
            l.date = QDateTime(QDate(2025, 2, 1), QTime(14, 0));
            l.outcome = QStringLiteral("Failed");
            l.direction = QStringLiteral("Outgoing");
            l.description = QStringLiteral("No line");
            // Two of the three rows skip this or the whole block, and then the customer has to
            // come from the lead: id "cc-7", with first and last name joined to "Meera Das". The
            // stored customer has another id and name, so a mix-up shows in both.
            if (storedCustomer) {
                AccountModel who;
                who.id = QStringLiteral("ac-3");
                who.name = QStringLiteral("Lulu");
                l.customer = who;
            }
            stored = l;
        }
        StageItemModel lead = leadOf("l-1");
        CrmContactModel contact;
        contact.id = QStringLiteral("cc-7");
        contact.firstName = QStringLiteral("Meera");
        contact.lastName = QStringLiteral("Das");
        contact.phone = QStringLiteral("9847000001");
        lead.contact = contact;
        CrmCallLogController::showAddCallLogDialogCrm(&LeadDetailBinding::callLogDialog, lead, stored);
        auto* c = Registry::instance().find<CrmCallLogController>();
        QCOMPARE(c->customerController.text.value(), customerName);
        // An edit shows the stored moment, 1 February at 14:00, and not the pinned clock. It also
        // brings its outcome along, whereas a new log starts without one and would be refused if
        // the test did not set it.
        if (edit) {
            QCOMPARE(c->dateController.text.value(), QString("01-02-2025"));
            QCOMPARE(c->timeController.text.value(), QString("14:00"));
            QCOMPARE(c->callType.value(), QString("Outgoing"));
            QCOMPARE(c->callOutcome.value(), QString("Failed"));
        } else {
            c->callOutcome.set(QStringLiteral("Answered"));
        }
        QVERIFY(test::await(c->saveHandler()));
        const QString path = edit ? "crm/followups/logs/update/cl-9" : "crm/followups/logs/create";
        QCOMPARE(requestsTo(path).size(), 1);
        QCOMPARE(requestsTo(path).first().method, QByteArray(edit ? "PATCH" : "POST"));
        const QJsonObject body = requestsTo(path).first().json().toObject();
        // A missing key would read as undefined, which is not equal to null. So a new log must
        // send "_id" explicitly as null, and the isNull() check on "addedBy" below asks the same
        // of that key.
        QCOMPARE(body.value("_id"), edit ? QJsonValue("cl-9") : QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value("customer").toObject().value("_id").toString(), customerId);
        QCOMPARE(body.value("customer").toObject().value("name").toString(), customerName);
        QVERIFY(body.value("addedBy").isNull());
        QCOMPARE(body.value("type").toString(), QString("call"));
        QCOMPARE(body.value("refType").toString(), QString("CRMStageItem"));
        QCOMPARE(body.value("refId").toString(), QString("l-1"));
        QCOMPARE(body.value("location").toString(), QString("loc-1"));
        QCOMPARE(toasts.messages().last(),
                 edit ? QString("Call Log Updated Successfully") : QString("Call Log Added Successfully"));
        // The controller leaves the registry a little after the save has returned, so this polls;
        // a plain check here could run too early.
        QTRY_VERIFY(!Registry::instance().isRegistered<CrmCallLogController>());
    }

    // A refused save keeps the dialog; a second Save while one runs sends nothing more.
    void callLogOneSaveAtATime() {
        // A held-back answer lets the server record the request but keeps the reply until
        // releaseHeld(). That keeps the first save running for as long as the test needs to press
        // Save again.
        m_server->on(
            kApi + "crm/followups/logs/create",
            ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "No"}}, 400)),
            "POST");
        test::ToastRecorder toasts;
        CrmCallLogController::showAddCallLogDialogCrm(&LeadDetailBinding::callLogDialog, leadOf("l-1"));
        auto* c = Registry::instance().find<CrmCallLogController>();
        c->callOutcome.set(QStringLiteral("Busy"));
        // The task starts running here without being awaited. It is kept in a variable so that its
        // result can be collected after the answer has been released.
        auto first = c->saveHandler();
        // Waits until the first request has reached the server, so the second press surely falls
        // within the running save and not before it.
        QTRY_COMPARE(requestsTo("crm/followups/logs/create").size(), 1);
        toasts.clear();
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{"Please wait while we save data"});  // the second press sends nothing
        toasts.clear();
        m_server->releaseHeld();
        QVERIFY(!test::await(std::move(first)));
        QCOMPARE(requestsTo("crm/followups/logs/create").size(), 1);
        QCOMPARE(toasts.messages(), QStringList{"No"});  // the refusal, told once
        // The controller still being registered stands for the dialog still being open. The chosen
        // outcome is kept and the busy flag is cleared, so the user can press Save again.
        QVERIFY(Registry::instance().isRegistered<CrmCallLogController>());
        QCOMPARE(c->callOutcome.value(), QString("Busy"));
        QVERIFY(!c->isLoading.value());
    }

    // ---- the note ------------------------------------------------------------------------------------

    void noteUploadsAndSave() {
        // Follows a note from an empty dialog to its save. The first save is refused for want of a
        // description; a title is not required, as notePickedFileGoesWithTheSave saves without
        // one. An upload with no file picked is answered with a toast as well.
        test::ToastRecorder toasts;
        CrmNoteModel note;
        note.parent = QStringLiteral("l-7");
        // The controller comes from the binding without data. setData hands it the note, whose
        // parent "l-7" later names both the upload folder and the lead in the saved body, so it
        // has to come before any upload or save.
        CrmNoteController* c = CrmNoteController::fresh(&LeadDetailBinding::noteDialog);
        c->setData(false, {}, note);
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts.messages().last(), QString("Please Enter Required Fields"));
        test::await(c->uploadImage());
        QCOMPARE(toasts.messages().last(), QString("Please Select Image First"));
        m_picker.paths = {file("a.pdf"), file("b.txt")};
        for (int i = 0; i < 2; ++i) {
            test::await(c->pickImage());
            QVERIFY(!c->selectedFilePath.value().isEmpty());
            test::await(c->uploadImage());
            QCOMPARE(toasts.messages().last(), QString("Image Uploaded Succesfully"));
            // A finished upload clears the chosen file. That matters at the save, which uploads a
            // file that is still chosen: a path left here would be sent a second time.
            QVERIFY(c->selectedFilePath.value().isEmpty());
        }
        const auto uploads = requestsTo("files");
        QCOMPARE(uploads.size(), 2);
        // Searches the raw multipart body, so the folder has to be sent as compact JSON without
        // spaces. The folder is "crm_note_" followed by the note's parent, here "l-7".
        for (const auto& u : uploads) QVERIFY(u.body.contains("{\"folder\":\"crm_note_l-7\"}"));
        // Removes the first of the two uploads, f-1. The body below must then list f-2 alone,
        // which shows that the removal is by position and reaches the save.
        c->removeAttachment(0);
        c->titleController.setText(QStringLiteral("Visit"));
        c->descriptionController.setText(QStringLiteral("Met at the shop"));
        // The clock moves on: a new note is dated at its save, not at the dialog's opening.
        timing::setNowOverride([] { return QDateTime(QDate(2025, 3, 3), QTime(10, 40)); });
        bool called = false;
        c->saveCallback = [&called] { called = true; };
        QVERIFY(test::await(c->saveHandler()));
        QVERIFY(called);
        const QJsonObject body = requestsTo("crm/lead/notes/create").first().json().toObject();
        QCOMPARE(body.value("parent").toString(), QString("l-7"));
        QVERIFY(body.value("_id").isNull());
        // The default of true makes a missing or non-boolean value fail; the key has to be sent as
        // false.
        QCOMPARE(body.value("isPrivate").toBool(true), false);
        const QJsonArray files = body.value("attachments").toArray();
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.at(0).toObject().value("_id").toString(), QString("f-2"));
        QCOMPARE(body.value("date").toString(), QString("2025-03-03T10:40:00.000"));
        QCOMPARE(toasts.messages().last(), QString("Success"));
    }

    // A file picked but not "Upload"-ed goes with the note: the save uploads it first and the note
    // lists it; when that upload fails nothing is saved, the reason is told and the dialog keeps the
    // file chosen (the note used to be saved with no attachment, in silence).
    void notePickedFileGoesWithTheSave_data() {
        QTest::addColumn<bool>("uploadFails");
        QTest::newRow("uploaded by the save") << false;
        QTest::newRow("upload refused: not saved") << true;
    }
    // The upload and the note are two requests in a fixed order, and the second depends on the
    // first. Both rows expect exactly one upload; they differ in whether a note request follows
    // it.
    void notePickedFileGoesWithTheSave() {
        QFETCH(bool, uploadFails);
        // Takes the place of the upload answer from init for this row. The create path still
        // answers with success, so a missing note request can only mean that the controller held
        // it back.
        if (uploadFails)
            m_server->on(kApi + "files",
                         ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Too big"}}, 413), "POST");
        test::ToastRecorder toasts;
        CrmNoteModel note;
        note.parent = QStringLiteral("l-7");
        CrmNoteController* c = CrmNoteController::fresh(&LeadDetailBinding::noteDialog);
        c->setData(false, {}, note);
        c->descriptionController.setText(QStringLiteral("Brochure left"));
        m_picker.paths = {file("brochure.pdf")};
        test::await(c->pickImage());
        QVERIFY(!c->selectedFilePath.value().isEmpty());
        const bool saved = test::await(c->saveHandler());
        QCOMPARE(requestsTo("files").size(), 1);
        if (uploadFails) {
            QVERIFY(!saved);
            QVERIFY(requestsTo("crm/lead/notes/create").isEmpty());
            QCOMPARE(toasts.messages().last(), QString("The picked file could not be uploaded; the note is not saved"));
            QVERIFY(Registry::instance().isRegistered<CrmNoteController>());
            QVERIFY(!c->selectedFilePath.value().isEmpty());
            return;
        }
        QVERIFY(saved);
        const QJsonArray files =
            requestsTo("crm/lead/notes/create").first().json().toObject().value("attachments").toArray();
        QCOMPARE(files.size(), 1);
        // The id comes from the server's answer to the upload, so a value here shows that the save
        // waited for that answer before it built the note.
        QVERIFY(!files.at(0).toObject().value("_id").toString().isEmpty());
        QCOMPARE(toasts.messages().last(), QString("Success"));
    }

    // One upload at a time; a failed one keeps the file chosen and says no success.
    void uploadOneAtATimeAndFailure() {
        m_server->on(kApi + "files",
                     ScriptedAnswer::heldBack(
                         ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Too big"}}, 413)),
                     "POST");
        // With the first upload held open, a second call returns without a request. Once the
        // refusal arrives the chosen file stays, so it can be tried again, nothing joins the
        // attachments, and the busy flag is cleared.
        test::ToastRecorder toasts;
        CrmNoteModel note;
        note.parent = QStringLiteral("l-7");
        CrmNoteController* c = CrmNoteController::fresh(&LeadDetailBinding::noteDialog);
        c->setData(false, {}, note);
        m_picker.paths = {file("big.mov")};
        test::await(c->pickImage());
        auto first = c->uploadImage();
        QTRY_COMPARE(requestsTo("files").size(), 1);
        test::await(c->uploadImage());  // ignored while the first runs
        QCOMPARE(requestsTo("files").size(), 1);
        m_server->releaseHeld();
        test::await(std::move(first));
        QVERIFY(!c->selectedFilePath.value().isEmpty());
        QVERIFY(c->attachments.isEmpty());
        QVERIFY(!toasts.messages().contains("Image Uploaded Succesfully"));
        QVERIFY(!c->isUploading.value());
    }

    // The id chooses the request, not the edit flag: both rows open the dialog as an edit, yet the
    // one without an id goes to the create path.
    void noteEditPaths_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("with an _id: PATCH") << "n-3"
                                            << "crm/lead/notes/update/n-3";
        QTest::newRow("edit without _id: POST") << ""
                                                << "crm/lead/notes/create";
    }
    void noteEditPaths() {
        QFETCH(QString, id);
        QFETCH(QString, path);
        m_server->on(kApi + "crm/lead/notes/update/n-3", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
        test::ToastRecorder toasts;
        CrmNoteModel note;
        if (!id.isEmpty()) note.id = id;
        note.parent = QStringLiteral("l-1");
        note.description = QStringLiteral("Old text");
        // Unlike the pinned clock in both date and time, so the body shows which of the two was
        // used.
        note.date = QDateTime(QDate(2025, 1, 5), QTime(11, 0));
        CrmNoteController* c = CrmNoteController::fresh(&LeadDetailBinding::noteDialog);
        c->setData(true, {}, note);
        QVERIFY(c->editTitle.value());
        QVERIFY(test::await(c->saveHandler()));
        QCOMPARE(requestsTo(path).size(), 1);
        if (!id.isEmpty()) {
            QCOMPARE(toasts.messages().last(), QString("Update Success"));
            // An edited note keeps its stored date.
            QCOMPARE(requestsTo(path).first().json().toObject().value("date").toString(),
                     QString("2025-01-05T11:00:00.000"));
        }
    }

    // ---- the meeting ---------------------------------------------------------------------------------

    void meetingTimes_data() {
        // Each row fills the three fields, names the one the user changed and gives the texts
        // expected afterwards. A changed duration moves the end, while a changed start or end
        // recomputes the duration. An empty text means that the field is empty before, or stays
        // empty.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("changed");  // "start", "end" or "duration": the field the user changed
        QTest::addColumn<QString>("endAfter");
        QTest::addColumn<QString>("durationAfter");
        QTest::addColumn<bool>("refused");
        // 23:30 is minute 1410; adding 60 gives 1470, which is 30 past the 1440 minutes of a day,
        // hence 00:30. The field holds a time only; the day is added at the save.
        QTest::newRow("23:30 + 60 wraps to 00:30") << "23:30"
                                                   << ""
                                                   << "60"
                                                   << "duration"
                                                   << "00:30"
                                                   << "60" << false;
        QTest::newRow("10:00 + 45") << "10:00"
                                    << ""
                                    << "45"
                                    << "duration"
                                    << "10:45"
                                    << "45" << false;
        // 09:30 lies 30 minutes before 10:00, so the difference is negative. It is refused instead
        // of being read as the next morning; the typed end stays and no duration is filled in.
        QTest::newRow("10:00 to 09:30 refused") << "10:00"
                                                << "09:30"
                                                << ""
                                                << "end"
                                                << "09:30"
                                                << "" << true;
        QTest::newRow("10:00 to 11:15") << "10:00"
                                        << "11:15"
                                        << ""
                                        << "end"
                                        << "11:15"
                                        << "75" << false;
        // Text that is not a whole number is left alone: no end is computed and no toast is shown.
        // An edited meeting fills its duration in this very form, as meetingEditFills shows with
        // "30.0".
        QTest::newRow("30.0 is no whole number") << "10:00"
                                                 << ""
                                                 << "30.0"
                                                 << "duration"
                                                 << ""
                                                 << "30.0" << false;
        QTest::newRow("a duration of 0 refused") << "10:00"
                                                 << ""
                                                 << "0"
                                                 << "duration"
                                                 << ""
                                                 << "0" << true;
        // From 9:00 to 10:30 is 90 minutes, which replaces the old "30.0". The end stays where it
        // is; a changed start does not shift it. The start is given with a one-digit hour, which
        // is accepted.
        QTest::newRow("start changed with an end: the duration") << "9:00"
                                                                 << "10:30"
                                                                 << "30.0"
                                                                 << "start"
                                                                 << "10:30"
                                                                 << "90" << false;
    }
    void meetingTimes() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, duration);
        QFETCH(QString, changed);
        QFETCH(QString, endAfter);
        QFETCH(QString, durationAfter);
        QFETCH(bool, refused);
        test::ToastRecorder toasts;
        // Made directly, without the dialog or the registry, since the time arithmetic needs
        // neither a server nor a binding.
        auto* c = new MeetingController(this);
        c->startTimeController.setText(start);
        c->endTimeController.setText(end);
        c->durationController.setText(duration);
        if (changed == "start")
            c->onStartTimeChanged();
        else if (changed == "end")
            c->onEndTimeChanged();
        else
            c->onDurationChanged();
        QCOMPARE(c->endTimeController.text.value(), endAfter);
        QCOMPARE(c->durationController.text.value(), durationAfter);
        // Compares both ways: the toast must be there in the refused rows and absent in the
        // others.
        QCOMPARE(toasts.messages().contains("Duration must be more than 0 minutes"), refused);
    }

    // A meeting from 23:30 for an hour is saved as ending at 00:30 the next day.
    void meetingSaveAndParticipants() {
        test::ToastRecorder toasts;
        MeetingModel m;
        m.refType = QStringLiteral("CRM");
        m.refId = QStringLiteral("l-1");
        m.location = QStringLiteral("loc-1");
        MeetingController::showCreateMeetingDialog(&MeetingBinding::build, false, m);
        auto* c = Registry::instance().find<MeetingController>();
        c->agendaController.setText(QStringLiteral("Late demo"));
        c->meetingType.set(QStringLiteral("Video Call"));
        c->dateController.setText(QStringLiteral("05-03-2025"));
        c->startTimeController.setText(QStringLiteral("23:30"));
        c->durationController.setText(QStringLiteral("60"));
        // Works out the end from start and duration, as in the 23:30 row of meetingTimes, leaving
        // "00:30" in the end field for the save.
        c->onDurationChanged();
        // Meet Id and Link are required for a video call only.
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts.messages().last(), QString("Please Enter Required Fields"));
        // An audio call needs no Meet Id or Link, so the required fields are now complete and the
        // next check is reached. Participants are therefore checked after the fields.
        c->meetingType.set(QStringLiteral("Audio Call"));
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts.messages().last(), QString("Please Add Participants"));
        QVERIFY(!c->isLoading.value());
        QVERIFY(m_server->requests.isEmpty());
        // One person of each kind, added as contact, customer, user. The body lists them by kind
        // instead, as user, customer, crmContact, whatever the order of adding.
        CrmContactModel meera;
        meera.id = QStringLiteral("c-1");
        c->selectedContacts.append(meera);
        AccountModel lulu;
        lulu.id = QStringLiteral("a-1");
        c->selectedCustomers.append(lulu);
        UserModel asha;
        asha.id = QStringLiteral("u-1");
        c->selectedUsers.append(asha);
        // A tag of blanks counts as empty. The same trimming turns "  demo " into "demo" in the
        // loop below.
        c->tagController.setText(QStringLiteral("   "));
        c->addTagHandler();
        QCOMPARE(toasts.messages().last(), QString("Please Enter Valid Tag"));
        for (const char* t : {"  demo ", "pos", "night"}) {
            c->tagController.setText(QString::fromLatin1(t));
            c->addTagHandler();
        }
        // The tags are now demo, pos, night; position 1 is "pos", so demo and night are left for
        // the body.
        c->removeTagsHandler(1);
        c->meetPasswordController.setText(QStringLiteral("pw-1"));
        // A date that names no day is refused with the required-fields message, busy cleared.
        c->dateController.setText(QStringLiteral("31-02-2025"));
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts.messages().last(), QString("Please Enter Required Fields"));
        QVERIFY(!c->isLoading.value());
        c->dateController.setText(QStringLiteral("05-03-2025"));
        m_picker.paths = {file("agenda.pdf")};
        test::await(c->pickImage());
        test::await(c->uploadImage());
        // Meeting files share one folder, without the lead's id in its name, unlike those of a
        // note.
        QVERIFY(requestsTo("files").first().body.contains("{\"folder\":\"crm_meet\"}"));
        QVERIFY(test::await(c->saveHandler()));
        const QJsonObject body = requestsTo("crm/meeting/create").first().json().toObject();
        QCOMPARE(body.value("meetingStartTime").toString(), QString("2025-03-05T23:30:00.000"));
        // The end time 00:30 is earlier than the start 23:30, so the end must fall on the
        // following day: the 5th at 23:30 plus 60 minutes is the 6th at 00:30.
        QCOMPARE(body.value("meetingEndTime").toString(), QString("2025-03-06T00:30:00.000"));
        // The date carries the start time as well, rather than midnight of that day.
        QCOMPARE(body.value("date").toString(), QString("2025-03-05T23:30:00.000"));
        QCOMPARE(body.value("meetingDuration").toDouble(), 60.0);
        QStringList types;
        for (const QJsonValue& p : body.value("participants").toArray()) types << p.toObject().value("type").toString();
        QCOMPARE(types, (QStringList{"user", "customer", "crmContact"}));
        QCOMPARE(body.value("tags").toArray(), (QJsonArray{"demo", "night"}));
        QCOMPARE(body.value("refId").toString(), QString("l-1"));
        QCOMPARE(body.value("attachments").toArray().size(), 1);
        QCOMPARE(body.value("meetingPassword").toString(), QString("pw-1"));
        QCOMPARE(toasts.messages().last(), QString("Meeting Added Successfully"));
        QTRY_VERIFY(!Registry::instance().isRegistered<MeetingController>());
    }

    // Filling the dialog sorts each participant into one list. The first has both a user and a
    // customer, and the user wins; the second has neither and is left out without an error. The
    // duration is a decimal number, so 30 is shown as "30.0".
    void meetingEditFills() {
        MeetingModel m;
        m.id = QStringLiteral("m-1");
        m.meetingDuration = 30;
        m.meetingStartTime = QDateTime(QDate(2025, 3, 5), QTime(10, 0));
        m.meetingEndTime = QDateTime(QDate(2025, 3, 5), QTime(10, 30));
        Participants both;
        UserModel u;
        u.name = QStringLiteral("Asha");
        both.user = u;
        AccountModel a;
        a.name = QStringLiteral("Lulu");
        both.customer = a;
        Participants none;
        m.participants = {both, none};
        auto* c = new MeetingController(this);
        c->setData(true, {}, m);
        QCOMPARE(c->durationController.text.value(), QString("30.0"));
        QCOMPARE(c->dateController.text.value(), QString("05-03-2025"));
        QCOMPARE(c->startTimeController.text.value(), QString("10:00"));
        QCOMPARE(c->selectedUsers.size(), 1);  // a participant with a user and a customer is staff
        QCOMPARE(c->selectedCustomers.size(), 0);
        QCOMPARE(c->selectedContacts.size(), 0);
    }

    // ---- the reminders -------------------------------------------------------------------------------

    void reminderRefusalsInOrder() {
        // Walks through the refusals one at a time, mending one thing after each: first the empty
        // fields, then the missing type, then a time without minutes. The toasts are compared as
        // one list at the end, so their order and number both count.
        test::ToastRecorder toasts;
        m_server->on(kApi + "crm/reminder/create", ScriptedAnswer::heldBack(ScriptedAnswer::json(ok(QJsonObject()))),
                     "POST");
        AddReminderController::showAddReminderDialog(&AddReminderBinding::build, false);
        auto* c = Registry::instance().find<AddReminderController>();
        QVERIFY(!test::await(c->saveHandler()));
        c->titleController.setText(QStringLiteral("Call back"));
        c->dateController.setText(QStringLiteral("05-03-2025"));
        c->timeController.setText(QStringLiteral("14:30"));
        QVERIFY(!test::await(c->saveHandler()));
        c->reminderType.set(QStringLiteral("Lead"));
        // An hour and a colon without minutes is not a time. It gives the required-fields message
        // again, and not the type message, as the type is set by now.
        c->timeController.setText(QStringLiteral("7:"));
        QVERIFY(!test::await(c->saveHandler()));
        QVERIFY(!c->isLoading.value());
        c->timeController.setText(QStringLiteral("14:30"));
        auto first = c->saveHandler();
        // The request has to arrive before the second press, or that press could be the one that
        // starts the save.
        QTRY_COMPARE(requestsTo("crm/reminder/create").size(), 1);
        QVERIFY(!test::await(c->saveHandler()));
        // The second press while the save runs is refused and sends nothing.
        QCOMPARE(toasts.messages(), (QStringList{"Please Enter Required Fields", "Please Select Reminder Type",
                                                 "Please Enter Required Fields", "Please wait while we save data"}));
        QCOMPARE(requestsTo("crm/reminder/create").size(), 1);
        m_server->releaseHeld();
        QVERIFY(test::await(std::move(first)));
        const QJsonObject body = requestsTo("crm/reminder/create").first().json().toObject();
        // The default of -1 tells a real 0 from a missing or non-numeric value, either of which
        // would read as -1 and fail.
        QCOMPARE(body.value("notifyBefore").toDouble(-1), 0.0);  // an empty field is sent as 0
        QCOMPARE(body.value("date").toString(), QString("2025-03-05T14:30:00.000"));
        QCOMPARE(toasts.messages().last(), QString("Reminder Added"));
    }

    // Editing sends the stored id and the lead it refers to, although the dialog is opened with no
    // change made. The callback passed to the dialog runs once the save has succeeded.
    void reminderEditKeepsIds() {
        m_server->on(kApi + "crm/reminder/update/r-1", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
        ReminderModel r;
        r.id = QStringLiteral("r-1");
        r.refId = QStringLiteral("l-1");
        r.refType = QStringLiteral("Lead");
        r.title = QStringLiteral("Call");
        r.notifyBefore = 15;
        r.isRecurring = true;
        r.status = QStringLiteral("done");
        r.date = QDateTime(QDate(2025, 3, 5), QTime(14, 30));
        bool called = false;
        AddReminderController::showAddReminderDialog(&AddReminderBinding::build, true, r, [&called] { called = true; });
        auto* c = Registry::instance().find<AddReminderController>();
        QCOMPARE(c->notifyBeforeController.text.value(), QString("15.0"));
        QCOMPARE(c->timeController.text.value(), QString("14:30"));
        QVERIFY(test::await(c->saveHandler()));
        QVERIFY(called);
        const QJsonObject body = requestsTo("crm/reminder/update/r-1").first().json().toObject();
        QCOMPARE(body.value("_id").toString(), QString("r-1"));
        QCOMPARE(body.value("refId").toString(), QString("l-1"));
        QCOMPARE(body.value("notifyBefore").toDouble(), 15.0);
        QCOMPARE(body.value("date").toString(), QString("2025-03-05T14:30:00.000"));
        // The stored reminder is recurring and has the status "done", but neither value is sent
        // back: these four keys go out as null. They must be present, since a missing key reads as
        // undefined and not as null. The key is the message of a failing check.
        for (const char* key : {"isRecurring", "recurrence", "status", "addedBy"})
            QVERIFY2(body.value(key).isNull(), key);
    }

    void reminderRows_data() {
        QTest::addColumn<QJsonObject>("reminder");
        QTest::addColumn<QStringList>("cells");  // date, time, type, notifyBefore, comments
        QTest::newRow("full")
            << QJsonObject{{"_id", "r-1"},      {"title", "A"},       {"date", "2025-03-05T14:30:00+05:30"},
                           {"refType", "LEAD"}, {"notifyBefore", 15}, {"description", "Bring papers"}}
            << QStringList{"05 Mar, 2025", "02:30 PM", "Lead", "15.0 min", "Bring papers"};
        QTest::newRow("bare: now, empty type, 0.0 min, N/A")
            << QJsonObject{{"_id", "r-2"}, {"title", "B"}}
            << QStringList{"03 Mar, 2025", "09:05 AM", "", "0.0 min", "N/A"};
    }
    void reminderRows() {
        QFETCH(QJsonObject, reminder);
        QFETCH(QStringList, cells);
        auto* c = new RemindersController(this);
        // Must come first: it fills the grid's columns, in which the loop below looks up each
        // cell's position by key. Looking up by key keeps the test independent of the order of the
        // columns.
        c->getTableHead();
        const GridRow row = c->reminderRow(ReminderModel::fromJson(reminder), 1);
        QStringList got;
        for (const char* key : {"date", "time", "type", "notifyBefore", "comments"})
            got << row.cells.value(columnIndex(c->grid.tableColumns, QString::fromLatin1(key))).toString();
        QCOMPARE(got, cells);
    }

    // "Delete" asks first; "Yes" deletes, reloads and closes the question; a refused delete keeps it.
    void reminderDelete_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("deleted") << 200;
        QTest::newRow("refused") << 404;
    }
    // The refused row must leave the list as it is: one load and no closing. The accepted row
    // expects two loads, the first from the test and the second after the deletion.
    void reminderDelete() {
        QFETCH(int, status);
        m_server->on(kApi + "crm/reminder/get/all",
                     ScriptedAnswer::json(ok(QJsonObject{{"docs", QJsonArray{QJsonObject{{"_id", "r-1"}}}}})), "GET");
        m_server->on(kApi + "crm/reminder/delete/r-1",
                     ScriptedAnswer::json(QJsonObject{{"success", status == 200}}, status), "DELETE");
        auto* c = new RemindersController(this);
        c->getTableHead();
        test::await(c->getData());
        QString asked;
        int closed = 0;
        // Stands in for the question dialog and answers "Yes" at once, within askDelete. The
        // counter below stands in for closing it, so no window is needed.
        c->confirm = [&asked](QString question, std::function<void()> onYes) {
            asked = question;
            onYes();
        };
        c->closeConfirmation = [&closed] { ++closed; };
        c->askDelete(QStringLiteral("r-1"));
        QCOMPARE(asked, QString("Are you sure you want to remove?"));
        // The deletion runs on after askDelete has returned, and there is no task to await, so its
        // request is polled for.
        QTRY_COMPARE(requestsTo("crm/reminder/delete/r-1").size(), 1);
        if (status == 200) QTRY_COMPARE(requestsTo("crm/reminder/get/all").size(), 2);
        // Lets work that is still queued run before the counts are read. Without it, a close or
        // reload that wrongly followed a refusal could come too late to be noticed.
        QVERIFY(test::queuedEventsHandled());
        QCOMPARE(closed, status == 200 ? 1 : 0);
        QCOMPARE(requestsTo("crm/reminder/get/all").size(), status == 200 ? 2 : 1);
    }

    // New filters reload once from the first page; the same filters again do not; clearing reloads once more.
    void reminderFilterWatch() {
        m_server->on(
            kApi + "crm/reminder/get/all",
            ScriptedAnswer::json(ok(QJsonObject{
                {"docs", QJsonArray{QJsonObject{{"_id", "r-1"}, {"title", "A"}}}}, {"totalDocs", 1}, {"pageNo", 0}})),
            "GET");
        auto* c = new RemindersController(this);
        c->getTableHead();
        c->pageNo.set(3);
        const QList<GridFilter> one{{QStringLiteral("title"), GridFilterType::contains, QStringLiteral("ca")}};
        const QList<GridFilter> two{{QStringLiteral("title"), GridFilterType::contains, QStringLiteral("cal")}};
        QList<bool> reloads;
        // Trace: the first set is new, so it reloads; the same again does not; "cal" differs from
        // "ca" in its value alone, which is enough; the empty list clears the filters; a second
        // empty list changes nothing.
        for (const QList<GridFilter>& f : {one, one, two, {}, {}}) reloads << c->gridFiltersChanged(f);
        QCOMPARE(reloads, (QList<bool>{true, false, true, true, false}));
        // The list is not loaded beforehand, so the three true results account for all three
        // requests.
        QTRY_COMPARE(requestsTo("crm/reminder/get/all").size(), 3);
        QTRY_VERIFY(!c->isLoading.value());
        // Three loads of one reminder each leave one row: a reload replaces the list and does not
        // add to it.
        QCOMPARE(c->reminders.size(), 1);
    }
};

// The class carries Q_OBJECT in a .cpp file, so its generated .moc has to be included after it, as
// done below; without that include the program does not link.
KEMORA_TEST_MAIN(TestCrmFollowupDialogs)
}  // namespace tst_crm_followup_dialogs
#include "tst_crm_followup_dialogs.moc"
