// The job sheet detail family without a window (or in a plain host window), against a loopback
// server: the detail load (no arguments, newest answer only, a failed reload keeping the job
// sheet), the status steps and badges, the history's days, the panels' fallbacks, the note, call
// and quality check saves, the spare workflow and its dialog's saves, Spare Orders' query, paging and
// row buttons, and the add-spares form's guards, checks, first states, totals and save.
#include "tests/support/auth_fixture.h"

#include "app/modules/repairs/kit/controllers/add_spares_controller.h"
#include "app/modules/repairs/kit/controllers/repair_call_logs_controller.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/controllers/spare_part_request_controller.h"
#include "app/modules/repairs/kit/helpers/spare_line_texts.h"
#include "app/modules/repairs/kit/views/spare_request_dialog.h"
#include "app/modules/repairs/repair_details/controllers/jobsheet_note_controller.h"
#include "app/modules/repairs/repair_details/controllers/repair_details_controller.h"
#include "app/modules/repairs/repair_details/views/repair_detail_panels.h"
#include "app/modules/repairs/repair_details/views/repair_details_view.h"
#include "app/modules/repairs/repair_quality_check/controllers/repair_quality_check_controller.h"
#include "app/modules/repairs/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/status_change_log_widget.h"
#include "tests/support/host_window.h"
#include "tests/support/service_answer.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>
#include <QUrlQuery>

namespace tst_repair_details {

using namespace kemora;
using namespace kemora::test;
using job_sheet_model::RepairLogModel;

namespace {

// Goes in front of the service paths both when an answer is scripted and when the recorded
// requests are looked up, so the two sides of a check are spelled alike. The picture paths of the
// gallery test stand without it, as they don't belong to the service.
const QString kApi = QStringLiteral("/api/v1/");

// Parses the job sheet with the model's own reader instead of setting fields, so a key left out
// here is absent just as it would be in an answer: `sheetOf({})` has no id, which is what the
// "Item Not Found" row of `addSparesGuards` rests on.
JobSheetModel sheetOf(const QJsonObject& json) {
    return JobSheetModel::fromJson(json);
}

using kemora::test::ok;

// The session's user: an administrator, or one whose role holds `permissions`; with an id.
void signIn(UserstateController* state, bool admin, const QStringList& permissions = {},
            const QString& id = QStringLiteral("u-me"), bool withRole = true) {
    UserModel user;
    user.id = id;
    user.admin = admin;
    // Without this step the role stays unset, which is another case than a role with an empty
    // permission list. `administratorWithoutRoleApproves` needs the first, the tests that pass
    // `{}` as permissions need the second.
    if (withRole) {
        // The role is an optional, so it has to hold a value before its permissions can be written
        // through the arrow on the next line.
        user.role = user_role_model::UserRoleModel{};
        user.role->permissions = permissions;
    }
    // The user is filled in completely before it is set, so whatever reacts to the change sees the
    // id, the administrator flag and the role together.
    state->user.set(user);
    LocationModel here;
    // Several tests count on these two values: the requests are expected to carry `location=l-1`,
    // batches are matched against "l-1", and the message for a batch held elsewhere names "Kochi".
    here.id = QStringLiteral("l-1");
    here.name = QStringLiteral("Kochi");
    state->selectedLocation.set(here);
}

// The status master shared by the step and badge tests. The order is part of the data: a status
// counts as passed by its place in this list, so moving a name changes the expected steps of
// `statusSteps_data`.
QList<RepairStatusModel> master() {
    QList<RepairStatusModel> out;
    int i = 0;
    for (const char* name : {"New", "In Progress", "Ready", "Delivered"}) {
        RepairStatusModel s;
        s.name = QString::fromLatin1(name);
        // The colours run parallel to the names and are picked by the same index. A fifth name
        // needs a fifth colour, or the index runs past the end of the list.
        s.color = QStringList{"0975c1", "f5ab2b", "08d966", "ff6464"}[i];
        // Index 3 is "Delivered", the one status here that completes a job sheet.
        s.isCompleted = i == 3;
        out << s;
        ++i;
    }
    return out;
}

// The business's repair settings with just the features `keys` turned on.
void enableRepairFeatures(UserstateController* state, std::initializer_list<const char*> keys) {
    // The settings are built up locally and set once at the end, replacing whatever business
    // settings the session held before. A second call therefore doesn't add to the features of the
    // first.
    BusinessSettings settings;
    business_settings_model::RepairModuleSettings repair;
    // The feature map is optional too and must exist before the loop writes into it. A key not
    // named by the caller has no entry at all, which `featureEnabled` reads as turned off.
    repair.features = QMap<QString, business_settings_model::Feature>{};
    // The map's index operator creates the entry when the key is new, so naming a feature is
    // enough to add it and switch it on.
    for (const char* key : keys) (*repair.features)[QString::fromLatin1(key)].isEnabled = true;
    settings.repairModuleSettings = repair;
    state->businessSettings.set(settings);
}

// The detail page of job sheet "js-1", answered with `js`, opened in `host` at `size` and waited for
// until loaded; a failure ends the calling test function (check `QTest::currentTestFailed()` after).
void openDetail(AuthFixture& f, HostWindow& host, const QJsonObject& js, QSize size) {
    // The answer is scripted before the page is pushed, because opening the page with an id starts
    // the load by itself.
    f.server.on(kApi + QStringLiteral("repair/jobsheet/detail"), ScriptedAnswer::json(ok(js)));
    QVERIFY(host.open({}, size, &AppPages::table()));
    fire(host.nav()->pushNamed(QStringLiteral("/repair-details"), QVariantList{QStringLiteral("js-1")}));
    // Starts as null and is looked up afresh on each retry below, since the controller comes into
    // the registry with the page and the push is not awaited here.
    auto* c = static_cast<RepairDetailsController*>(nullptr);
    // Two conditions, as neither is enough alone: before the load begins the busy flag may be off
    // with no job sheet there yet, and an id says nothing about the flag. On a timeout the macro
    // returns from this helper only, and the caller would run on if it didn't check for the
    // failure.
    QTRY_VERIFY((c = Registry::instance().findIfRegistered<RepairDetailsController>()) && c->jobSheet.value().id &&
                !c->isLoading.value());
}

// Makes one entry of a job sheet's log as the service sends it. The type is fixed, because the
// step list is built from entries of this type and passes over others such as "NoteLog".
QJsonObject statusLog(const char* status, const char* date) {
    QJsonObject o{{"type", "StatusChangeLog"}, {"status", status}};
    // A null date leaves the key out of the entry instead of sending an empty text; the undated
    // "Ready" step in `statusSteps_data` is made this way.
    if (date) o.insert("date", date);
    return o;
}

}  // namespace

// Qt Test runs each private slot as a test function, and runs a slot that has a partner ending in
// `_data` once for each row of that partner. Servers, sessions and windows are locals of the slot,
// so they are rebuilt for each row; the controller registry and the clock override are reached
// through globals, and tests that touch them have to leave them as they found them.
class TestRepairDetails : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and each data row, also when a check failed and returned
    // early. A reset written at the end of `historyOrderAndEditButtons` would be skipped in that
    // case and the fixed clock would leak into the next test.
    void cleanup() { timing::setNowOverride({}); }

    // ---- the detail page's load ---------------------------------------------------------------

    void detailLoad() {
        AuthFixture f;
        signIn(f.state, true);
        // The answer repeats the id it was asked for, so the job sheet found in the controller
        // later also tells which id went out.
        f.server.on(kApi + QStringLiteral("repair/jobsheet/detail"), [](const RecordedRequest& r) {
            return ScriptedAnswer::json(
                ok(QJsonObject{{"_id", r.query.queryItemValue("_id")}, {"jobSheetNo", "JS-7"}, {"status", "Ready"}}));
        });
        // Opened without arguments: an empty job sheet and no request.
        fire(f.nav->pushNamed(QStringLiteral("/repair-details")));
        QTRY_COMPARE(f.nav->currentName(), QStringLiteral("/repair-details"));
        auto* c = Registry::instance().find<RepairDetailsController>();
        QVERIFY(c);
        // Lets work that was queued by the opening run first. Without it the check below could
        // pass simply because a request had not been started yet.
        QVERIFY(queuedEventsHandled());
        QVERIFY(f.server.requestsTo(kApi + QStringLiteral("repair/jobsheet/detail")).isEmpty());
        // The id is an optional, so this tells "no job sheet" apart from a job sheet whose id is
        // an empty text.
        QVERIFY(!c->jobSheet.value().id);
        QVERIFY(f.nav->back());
        // With the job sheet's id: the job sheet of the current location.
        fire(f.nav->pushNamed(QStringLiteral("/repair-details"), QVariantList{QStringLiteral("js-7")}));
        // Asking for the id as well as the controller matters on this second visit: should the
        // look-up still meet the controller of the first visit, that one has no id and the retry
        // goes on.
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<RepairDetailsController>()) && c->jobSheet.value().id);
        const QList<RecordedRequest> sent = f.server.requestsTo(kApi + QStringLiteral("repair/jobsheet/detail"));
        // The count covers both visits, so it shows again that opening the page without arguments
        // sent nothing, and that one opening with an id loads once rather than twice.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].query.queryItemValue("_id"), QStringLiteral("js-7"));
        QCOMPARE(sent[0].query.queryItemValue("location"), QStringLiteral("l-1"));
        QCOMPARE(c->jobSheet.value().jobSheetNo.value_or(QString()), QStringLiteral("JS-7"));
        QVERIFY(!c->isLoading.value());
    }

    void onlyTheNewestLoadApplies() {
        AuthFixture f;
        signIn(f.state, true);
        // The script goes by the number of the request: the first answer is held back, the second
        // comes at once and the third fails. A change that sends one more request shifts the whole
        // script.
        int asked = 0;
        f.server.on(kApi + QStringLiteral("repair/jobsheet/detail"), [&asked](const RecordedRequest& r) {
            ++asked;
            // The number of the job sheet repeats the requested id, so "old" and "new" can be told
            // apart by what the controller ends up showing.
            const QJsonObject js{{"_id", r.query.queryItemValue("_id")}, {"jobSheetNo", r.query.queryItemValue("_id")}};
            if (asked == 1) return ScriptedAnswer::heldBack(ScriptedAnswer::json(ok(js)));  // the first answers last
            if (asked == 3) return ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "down"}}, 500);
            return ScriptedAnswer::json(ok(js));
        });
        RepairDetailsController c;
        // The coroutine runs as far as its request at the call. Its task is kept in a variable and
        // not awaited yet: the answer is held back until further down, so waiting here would never
        // end.
        auto first = c.getJobSheetData(QStringLiteral("old"));
        // The later load overtakes the first one and is applied, although the earlier is still on
        // its way.
        await(c.getJobSheetData(QStringLiteral("new")));
        QCOMPARE(c.jobSheet.value().jobSheetNo.value_or(QString()), QStringLiteral("new"));
        // Makes sure the first request has reached the server and its answer is really being held.
        // Releasing too early would release nothing and the late answer would never be tested.
        QTRY_COMPARE(f.server.heldCount(), 1);
        f.server.releaseHeld();
        await(std::move(first));
        // The same value as before, now after the old answer has arrived. This is the point of the
        // test: an overtaken load must not write its job sheet over the newer one.
        QCOMPARE(c.jobSheet.value().jobSheetNo.value_or(QString()), QStringLiteral("new"));
        // A failed reload keeps the job sheet shown and ends the loading.
        await(c.reload());
        QCOMPARE(c.jobSheet.value().jobSheetNo.value_or(QString()), QStringLiteral("new"));
        // The busy flag has to be cleared on the failing path as well, or the page would stay
        // behind its loading veil after one bad answer.
        QVERIFY(!c.isLoading.value());
        QVERIFY(f.toasts.messages().contains(QStringLiteral("JobSheet fetching Failed")));
    }

    // ---- the status steps and badges ------------------------------------------------------------

    void statusSteps_data() {
        QTest::addColumn<QJsonObject>("jobSheet");
        QTest::addColumn<QStringList>("steps");  // "title|date|done|current"
        // One list for both status rows with the awkward cases in it: a note among the status
        // changes, a status without a date, and "Delivered" logged twice.
        const QJsonArray logs{
            statusLog("New", "2026-12-01T06:00:00Z"),         QJsonObject{{"type", "NoteLog"}, {"status", "x"}},
            statusLog("In Progress", "2026-12-02T06:00:00Z"), statusLog("Ready", nullptr),
            statusLog("Delivered", "2026-12-04T06:00:00Z"),   statusLog("Delivered", "2026-12-05T06:00:00Z")};
        // "Ready" stands third in the master, so the log entries up to that place (New, In
        // Progress, Ready) are done and "Delivered" is not. The first entry that isn't done
        // becomes the current step, so the second "Delivered" is neither. The note gives no step:
        // six log entries make five steps behind the leading "Added".
        QTest::newRow("third in the master")
            << QJsonObject{{"status", "Ready"}, {"createdAt", "2026-11-30T06:00:00Z"}, {"logs", logs}}
            << QStringList{"Added|30-11-2026|1|0", "New|01-12-2026|1|0",       "In Progress|02-12-2026|1|0",
                           "Ready||1|0",           "Delivered|04-12-2026|0|1", "Delivered|05-12-2026|0|0"};
        // A status the master doesn't know has no place in the order, so none of the log entries
        // counts as done and the first of them, "New", is the current step. "Added" stays done in
        // any case, as the job sheet exists.
        QTest::newRow("not in the master")
            << QJsonObject{{"status", "Lost"}, {"createdAt", "2026-11-30T06:00:00Z"}, {"logs", logs}}
            << QStringList{"Added|30-11-2026|1|0", "New|01-12-2026|0|1",       "In Progress|02-12-2026|0|0",
                           "Ready||0|0",           "Delivered|04-12-2026|0|0", "Delivered|05-12-2026|0|0"};
        // With no creation date the "Added" step falls back to the day handed in by the test, 19
        // December 2026, and with no logs it is the whole list.
        QTest::newRow("no logs, no date") << QJsonObject{{"status", "New"}} << QStringList{"Added|19-12-2026|1|0"};
    }
    void statusSteps() {
        QFETCH(QJsonObject, jobSheet);
        QFETCH(QStringList, steps);
        QStringList got;
        // The static function gets the master and today's date as arguments, so this test needs
        // neither a session nor a fixed clock.
        for (const CustomStepperDataModel& s :
             RepairDetailsController::statusLogSteps(sheetOf(jobSheet), master(), QDate(2026, 12, 19)))
            got << QStringLiteral("%1|%2|%3|%4")
                       .arg(s.title.value_or(QString()), s.subtitle)
                       .arg(int(s.isDone))
                       .arg(int(s.isCurrent));
        QCOMPARE(got, steps);
    }

    void statusBadge_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colour");  // ARGB, empty: no badge
        QList<RepairStatusModel> statuses = master();
        // Master colours are six hex digits without an alpha part; the badge's colour is compared
        // with its alpha in front, so "ff6464" is expected as "#ffff6464", fully opaque.
        QTest::newRow("completed") << "Delivered"
                                   << "#ffff6464";
        QTest::newRow("own colour") << "In Progress"
                                    << "#fff5ab2b";
        // A master record with a colour that can't be read still gets a badge, in a fallback
        // colour. Compare the next row, where there is no record and therefore no badge.
        QTest::newRow("unreadable") << "Broken"
                                    << "#ff043b87";
        QTest::newRow("no master record") << "Lost"
                                          << "";
    }
    void statusBadge() {
        QFETCH(QString, status);
        QFETCH(QString, colour);
        QList<RepairStatusModel> statuses = master();
        // Added here and not in `master()`, so the unreadable colour doesn't disturb the places
        // that the step test counts on.
        RepairStatusModel broken;
        broken.name = QStringLiteral("Broken");
        broken.color = QStringLiteral("zz");
        statuses << broken;
        const std::optional<QColor> got = RepairDetailsController::currentStatusColor(status, statuses);
        // No colour is written as a null text, which compares equal to the empty text in the data.
        // That lets one column serve both for colours and for "no badge".
        QCOMPARE(got ? got->name(QColor::HexArgb) : QString(), colour);
    }

    void featuresAndDevicePictures() {
        business_settings_model::RepairModuleSettings settings;
        // The first of four cases where a feature is off: the settings have no feature map at all,
        // which must not be read through.
        QVERIFY(!RepairDetailsController::featureEnabled(settings, QStringLiteral("attachments")));
        settings.features = QMap<QString, business_settings_model::Feature>{};
        (*settings.features)[QStringLiteral("attachments")].isEnabled = true;
        (*settings.features)[QStringLiteral("password")].isEnabled = std::nullopt;
        QVERIFY(RepairDetailsController::featureEnabled(settings, QStringLiteral("attachments")));
        // The entry exists but its flag was never given. An unknown flag counts as off, the same
        // as the missing key checked on the next line.
        QVERIFY(!RepairDetailsController::featureEnabled(settings, QStringLiteral("password")));
        QVERIFY(!RepairDetailsController::featureEnabled(settings, QStringLiteral("remarks")));
        QCOMPARE(RepairDetailsController::getDeviceTypeImage(QStringLiteral("Laptop")),
                 QStringLiteral("assets/svg/laptop-icon.svg"));
        // An empty device type must still give a picture, so it falls to the one for other
        // devices.
        QCOMPARE(RepairDetailsController::getDeviceTypeImage(QString()), QStringLiteral("assets/svg/other_icon.svg"));
        // The returned path has no prefix, while the file is looked up under ":/", the root of the
        // resources built into the program. The check fails if the icon is renamed or dropped from
        // the resources.
        QVERIFY(QFile::exists(QStringLiteral(":/assets/svg/laptop-icon.svg")));
    }

    // ---- the history --------------------------------------------------------------------------

    void historyDays_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("label");
        QTest::newRow("today") << "2026-12-19T10:00:00" << QDate(2026, 12, 19) << "Today";
        // Eleven at night on the day before is "Yesterday" whatever the time now: calendar days
        // are compared, not spans of 24 hours.
        QTest::newRow("the day before") << "2026-12-18T23:00:00" << QDate(2026, 12, 19) << "Yesterday";
        // 31 December and 1 January differ in day, month and year at once. Comparing the day
        // numbers alone, 1 against 31, would miss that they are neighbours.
        QTest::newRow("across a month and a year") << "2026-12-31T09:00:00" << QDate(2027, 1, 1) << "Yesterday";
        QTest::newRow("older") << "2026-12-10T09:00:00" << QDate(2026, 12, 19) << "10 December 2026";
    }
    void historyDays() {
        QFETCH(QString, entry);
        QFETCH(QDate, today);
        QFETCH(QString, label);
        RepairLogModel log;
        // The text has no zone, so Qt reads it as local time and the calendar day stays the one
        // written in the data on any machine.
        log.date = QDateTime::fromString(entry, Qt::ISODate);
        const QList<StatusLogGroup> groups = statusLogGroups({log}, today);
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0].label, label);
    }

    void historyOrderAndEditButtons() {
        // Builds a log entry whose title is its own timestamp, so the test can later name the
        // entries it finds in the widget by their titles. A null type leaves the type unset.
        const auto at = [](const char* when, const char* type) {
            RepairLogModel l;
            l.date = QDateTime::fromString(QString::fromLatin1(when), Qt::ISODate);
            if (type) l.type = QString::fromLatin1(type);
            l.title = QString::fromLatin1(when);
            return l;
        };
        RepairLogModel undated;
        undated.title = QStringLiteral("no date");
        // The positions in this list are what the groups refer to: 0 and 2 fall on 1 December, 1
        // has no date and 3 falls on 2 December.
        const QList<RepairLogModel> logs{at("2026-12-01T08:00:00", "StatusChangeLog"), undated,
                                         at("2026-12-01T09:00:00", "NoteLog"), at("2026-12-02T10:00:00", nullptr)};
        const QList<StatusLogGroup> groups = statusLogGroups(logs, QDate(2026, 12, 19));
        // Two days give two groups; the undated entry is left out instead of getting a group of
        // its own.
        QCOMPARE(groups.size(), 2);
        // The later day comes first, although its entry is the last one in the list.
        QCOMPARE(groups[0].label, QStringLiteral("02 December 2026"));
        // A group holds places in the list that was passed in, not copies of the entries. They
        // stay right only as long as that list isn't reordered, and undated entries keep their
        // number: the last one is 3, not 2.
        QCOMPARE(groups[0].rows, QList<int>{3});
        QCOMPARE(groups[1].rows, (QList<int>{0, 2}));  // the day's entries in the order received
        // The widget takes no date of its own, so the clock is fixed instead. Without this the day
        // labels would depend on the day the test runs.
        timing::setNowOverride([] { return QDateTime(QDate(2026, 12, 19), QTime(12, 0)); });
        StatusChangeLogWidget widget(logs, JobSheetModel{});
        QStringList editable;
        for (StatusLogEntry* e : widget.findChildren<StatusLogEntry*>())
            if (e->hasEditButton()) editable << e->titleText();
        // Three rows for four logs, as the undated one isn't drawn.
        QCOMPARE(widget.findChildren<StatusLogEntry*>().size(), 3);
        // Of the three rows the status change alone offers editing; the note and the entry without
        // a type don't.
        QCOMPARE(editable, QStringList{"2026-12-01T08:00:00"});
        // A list that isn't empty but holds nothing with a date must show the empty text too, so
        // the widget has to judge by its groups and not by the number of logs.
        StatusChangeLogWidget empty({undated}, JobSheetModel{});
        QVERIFY(empty.findChild<QLabel*>(QStringLiteral("emptyText")));
        QCOMPARE(empty.findChild<QLabel*>(QStringLiteral("emptyText"))->text(),
                 QStringLiteral("No Job Sheet Logs Found"));
    }

    // ---- the panels' fallbacks ----------------------------------------------------------------

    void panelTexts_data() {
        QTest::addColumn<QJsonObject>("jobSheet");
        QTest::addColumn<bool>("small");
        QTest::addColumn<QStringList>("texts");  // servicer, complaint, advice, cost
        const QJsonObject empty;
        const QJsonObject full{{"servicer", QJsonObject{{"_id", "u"}, {"name", "Ravi"}}},
                               {"problemReportedByTheCustomer", "No sound"},
                               {"commentByTechnician", "Speaker changed"},
                               {"estimatedCost", 1500}};
        // The two layouts use different words for the same gap. On the small one a missing
        // servicer reads "Not Assigned" and a missing complaint is blank, while the large one does
        // it the other way round: blank servicer, "N/A" for the complaint.
        QTest::newRow("empty, small") << empty << true << QStringList{"Not Assigned", "", "No Comments", "N/A"};
        QTest::newRow("empty, large") << empty << false << QStringList{"", "N/A", "N/A", "N/A"};
        // The cost comes as the number 1500 and is shown with two decimals. The amounts of
        // `amountsAndCustomFields` follow another format, so the helpers can't be swapped.
        QTest::newRow("filled") << full << false << QStringList{"Ravi", "No sound", "Speaker changed", "1500.00"};
    }
    void panelTexts() {
        QFETCH(QJsonObject, jobSheet);
        QFETCH(bool, small);
        QFETCH(QStringList, texts);
        const JobSheetModel js = sheetOf(jobSheet);
        QCOMPARE((QStringList{repair_details::servicerText(js, small), repair_details::complaintText(js, small),
                              repair_details::adviceText(js, small), repair_details::estimatedCostText(js)}),
                 texts);
    }

    void amountsAndCustomFields() {
        // A whole amount keeps one decimal here: 1500 gives "1500.0", not "1500" and not
        // "1500.00".
        QCOMPARE(repairs_kit::plainAmountText(1500), QStringLiteral("1500.0"));
        QCOMPARE(repairs_kit::plainAmountText(1499.5), QStringLiteral("1499.5"));
        job_sheet_model::DataLine line;
        // The value is there but empty. It has to be treated like a missing one, or the page would
        // show a caption with nothing beside it.
        line.value = QString();
        QCOMPARE(repair_details::customFieldValueText(line), QStringLiteral("N/A"));
        line.value = QStringLiteral("Blue");
        QCOMPARE(repair_details::customFieldValueText(line), QStringLiteral("Blue"));
        // Quantities lose the decimals when they are whole, unlike the amounts above.
        QCOMPARE(repairs_kit::spareQuantityText(2.0), QStringLiteral("2"));
    }

    // ---- notes --------------------------------------------------------------------------------

    void noteSaves_data() {
        QTest::addColumn<bool>("editRequested");
        QTest::addColumn<QString>("noteId");
        QTest::addColumn<QString>("path");  // where the note goes
        QTest::addColumn<QString>("message");
        QTest::newRow("new") << false << ""
                             << "repair/jobsheet/notes/create"
                             << "Success";
        // The request to edit isn't enough: an update needs the id for its path, so without one
        // the note is created and the message is the one for a new note.
        QTest::newRow("edit without id: a new note") << true << ""
                                                     << "repair/jobsheet/notes/create"
                                                     << "Success";
        QTest::newRow("edit") << true << "n-4"
                              << "repair/jobsheet/notes/update/n-4"
                              << "Update Success";
    }
    void noteSaves() {
        QFETCH(bool, editRequested);
        QFETCH(QString, noteId);
        QFETCH(QString, path);
        QFETCH(QString, message);
        AuthFixture f;
        signIn(f.state, true);
        // Only the path this row expects gets a scripted success. A note sent to the other path
        // would be missing from the requests counted below.
        f.server.on(kApi + path, ScriptedAnswer::json(QJsonObject{{"success", true}}));
        // Registers the controller to be built on the first `find`. It has to go through the
        // registry and not stand on the stack, because a successful save takes it out again, which
        // the end of this test checks.
        Registry::instance().lazyPut<JobsheetNoteController>();
        auto* c = Registry::instance().find<JobsheetNoteController>();
        CrmNoteModel note;
        note.parentJob = QStringLiteral("js-1");
        // The id is set only when the row has one. An empty text in its place would be an id as
        // far as the optional is concerned.
        if (!noteId.isEmpty()) note.id = noteId;
        int saved = 0;
        // The callback counts its runs, so the check at the end covers the refused attempt as
        // well: two calls of `saveHandler`, one of them successful, give one run.
        c->setData(
            editRequested, [&saved] { ++saved; }, note);
        // A title without a description is refused, nothing sent.
        c->titleController.setText(QStringLiteral("Back cover"));
        QVERIFY(!await(c->saveHandler()));
        QCOMPARE(f.toasts.messages().last(), QStringLiteral("Please Enter Required Fields"));
        QVERIFY(f.server.requests.isEmpty());
        c->descriptionController.setText(QStringLiteral("Keep it"));
        QVERIFY(await(c->saveHandler()));
        const QList<RecordedRequest> sent = f.server.requestsTo(kApi + path);
        QCOMPARE(sent.size(), 1);
        // The method goes with the path: a new note is posted, an existing one is patched with its
        // id at the end of the path.
        QCOMPARE(sent[0].method, noteId.isEmpty() ? QByteArray("POST") : QByteArray("PATCH"));
        const QJsonObject body = sent[0].json().toObject();
        // The body has the same nine keys for a new note and an edited one. Fields without a value
        // are sent as null and not left out; a missing key would read as undefined, for which
        // `isNull` is false, so the null checks here prove presence too.
        QCOMPARE(body.keys().size(), 9);
        QVERIFY(body.value("isPrivate").isNull());  // the switch never moved
        QCOMPARE(body.value("parentJob").toString(), QStringLiteral("js-1"));
        QCOMPARE(body.value("description").toString(), QStringLiteral("Keep it"));
        QVERIFY(body.value("addedBy").isNull());
        QCOMPARE(f.toasts.messages().last(), message);
        QCOMPARE(saved, 1);
        // Waits instead of checking at once, as the controller may still be registered at the
        // moment the save returns its result.
        QTRY_VERIFY(!Registry::instance().isRegistered<JobsheetNoteController>());
    }

    // A page opened over the note dialog while its save is out stays when the answer comes: only
    // the dialog still on top is closed.
    void noteSaveKeepsANewerPage() {
        AuthFixture f;
        signIn(f.state, true);
        const QString path = kApi + QStringLiteral("repair/jobsheet/notes/create");
        // Holding the answer back opens the gap that this test is about: the save is out and the
        // user goes on to another page before it is answered.
        f.server.on(path, ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", true}})));
        fire(f.nav->pushNamed(QStringLiteral("/repair-call-logs")));
        QTRY_COMPARE(f.nav->currentName(), QStringLiteral("/repair-call-logs"));
        Registry::instance().lazyPut<JobsheetNoteController>();
        auto* c = Registry::instance().find<JobsheetNoteController>();
        int saved = 0;
        c->setData(
            false, [&saved] { ++saved; }, CrmNoteModel{});
        // The description alone is enough for the save to go out; the title is left empty here.
        c->descriptionController.setText(QStringLiteral("Later"));
        // Not awaited, since the answer can't come before `releaseHeld` further down. The task
        // stays in a local until the end of the test.
        auto save = c->saveHandler();
        // The next page must be opened while the request is really out. Without this wait the
        // navigation could come before the save had sent anything.
        QTRY_COMPARE(f.server.heldCount(), 1);
        // The depth is noted before the push, so a page closed by mistake shows as a number too
        // and not only by the page's name.
        const int under = f.nav->depth();
        fire(f.nav->pushNamed(QStringLiteral("/repair-notification-settings")));
        QTRY_COMPARE(f.nav->currentName(), QStringLiteral("/repair-notification-settings"));
        QCOMPARE(f.nav->depth(), under + 1);
        // Exactly one answer was waiting, so what follows can only be the effect of the note's
        // save.
        QCOMPARE(f.server.releaseHeld(), 1);
        // The save's callback still runs although the user has moved on; what is held back is the
        // closing of a page, not the result.
        QTRY_COMPARE(saved, 1);
        QCOMPARE(f.nav->currentName(), QStringLiteral("/repair-notification-settings"));  // still there
        QCOMPARE(f.nav->depth(), under + 1);
        QCOMPARE(f.toasts.messages().last(), QStringLiteral("Success"));
    }

    void refusedNoteStays() {
        AuthFixture f;
        signIn(f.state, true);
        // The service refuses by saying `success: false` in its answer. A save that looked no
        // further than whether an answer arrived would take this as done.
        f.server.on(kApi + QStringLiteral("repair/jobsheet/notes/create"),
                    ScriptedAnswer::json(QJsonObject{{"success", false}}));
        Registry::instance().lazyPut<JobsheetNoteController>();
        auto* c = Registry::instance().find<JobsheetNoteController>();
        // The callback is empty, as a refused save has no reason to run it.
        c->setData(false, {}, CrmNoteModel{});
        c->setPrivate(true);
        c->descriptionController.setText(QStringLiteral("x"));
        QVERIFY(!await(c->saveHandler()));
        // Controller and text stay after a refusal, so the user can try again without typing the
        // note a second time. Compare `noteSaves`, where success removes the controller.
        QVERIFY(Registry::instance().isRegistered<JobsheetNoteController>());
        // Once the switch has been set its value goes out as a real boolean, in contrast to the
        // null of an untouched switch in `noteSaves`.
        QCOMPARE(f.server.requests.last().json().toObject().value("isPrivate").toBool(), true);
        QCOMPARE(c->descriptionController.text.value(), QStringLiteral("x"));
    }

    // ---- call logs ----------------------------------------------------------------------------

    void callLogChecks_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("sent");  // the local time sent, empty: refused
        QTest::newRow("no outcome") << "01-05-2024"
                                    << "14:05"
                                    << ""
                                    << "";
        QTest::newRow("no time") << "01-05-2024"
                                 << ""
                                 << "Busy"
                                 << "";
        // The date has the right shape but names a day that doesn't exist, so it must be refused
        // and not rolled over into March. The short time "9:5" isn't the cause: the next row is
        // accepted with it.
        QTest::newRow("unreadable date") << "31-02-2024"
                                         << "9:5"
                                         << "Busy"
                                         << "";
        // Single digits in the time are accepted and filled up: "9:5" on 1 May 2024 is sent as
        // five past nine.
        QTest::newRow("leading zeros missing") << "01-05-2024"
                                               << "9:5"
                                               << "Busy"
                                               << "2024-05-01T09:05:00";
    }
    void callLogChecks() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, outcome);
        QFETCH(QString, sent);
        AuthFixture f;
        signIn(f.state, true);
        f.server.on(kApi + QStringLiteral("crm/followups/logs/create"),
                    ScriptedAnswer::json(QJsonObject{{"success", true}}));
        RepairCallLogsController c;
        // The customer is given with id and name because the log's body has to carry it along; the
        // check near the end looks for the name.
        c.setData(sheetOf({{"_id", "js-1"}, {"customer", QJsonObject{{"_id", "ac-1"}, {"name", "Anand"}}}}));
        c.dateController.setText(date);
        c.timeController.setText(time);
        c.outcome.set(outcome);
        const bool saved = await(c.saveHandler());
        QCOMPARE(saved, !sent.isEmpty());
        if (sent.isEmpty()) {
            // One message serves for whatever is missing or unreadable, so it doesn't tell which
            // field was at fault.
            QCOMPARE(f.toasts.messages().last(),
                     QStringLiteral("Please Select Date, Time, Call Type and Call Outcome"));
            QVERIFY(f.server.requests.isEmpty());
            // A refused row ends here: there is no request whose body could be read, and taking
            // the first element of the empty list below would stop the program.
            return;
        }
        const QJsonObject body =
            f.server.requestsTo(kApi + QStringLiteral("crm/followups/logs/create")).at(0).json().toObject();
        // The date is read back and turned into local time before comparing, so the check holds in
        // any time zone and whichever offset the body is written with.
        QCOMPARE(QDateTime::fromString(body.value("date").toString(), Qt::ISODate).toLocalTime().toString(Qt::ISODate),
                 sent);
        QCOMPARE(body.value("customer").toObject().value("name").toString(), QStringLiteral("Anand"));
        QCOMPARE(body.value("refType").toString(), QStringLiteral("JobSheet"));
        QCOMPARE(body.value("description").toString(), QString());
    }

    void callLogEdit() {
        AuthFixture f;
        signIn(f.state, true);
        f.server.on(kApi + QStringLiteral("crm/followups/logs/update/fl-9"),
                    ScriptedAnswer::json(QJsonObject{{"success", true}}));
        // The path for creating is scripted from the start, though the first save must not use it.
        // The later count of one there is what the second half of the test rests on.
        f.server.on(kApi + QStringLiteral("crm/followups/logs/create"),
                    ScriptedAnswer::json(QJsonObject{{"success", true}}));
        RepairCallLogsController c;
        CrmFollowUpLogModel log;
        // A log that brings an id makes the save an update; the id ends up in the path.
        log.id = QStringLiteral("fl-9");
        log.date = QDateTime(QDate(2024, 5, 1), QTime(14, 5));
        log.outcome = QStringLiteral("Answered");
        log.direction = QStringLiteral("Outgoing");
        c.setData(sheetOf({{"_id", "js-1"}}), log);
        // Opening a log for editing splits its time into the two texts the form works with:
        // day-month-year and hours with minutes. The save then reads them back from there.
        QCOMPARE(c.dateController.text.value(), QStringLiteral("01-05-2024"));
        QCOMPARE(c.timeController.text.value(), QStringLiteral("14:05"));
        QVERIFY(await(c.saveHandler()));
        const QList<RecordedRequest> sent =
            f.server.requestsTo(kApi + QStringLiteral("crm/followups/logs/update/fl-9"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QByteArray("PATCH"));
        // The key is in the body with null as its value, because the id already stands in the
        // path. The test would fail on a missing key, as that reads as undefined and not as null.
        QVERIFY(sent[0].json().toObject().value("_id").isNull());
        QCOMPARE(f.toasts.messages().last(), QStringLiteral("Call Log Updated Successfully"));
        // The next log opened for adding is created.
        c.setData(sheetOf({{"_id", "js-1"}}));
        // The controller is used again without a log, and the id of the edited one has to be
        // forgotten. If it were kept, this save would be sent as a second update of "fl-9".
        c.dateController.setText(QStringLiteral("02-05-2024"));
        c.timeController.setText(QStringLiteral("10:00"));
        c.outcome.set(QStringLiteral("Busy"));
        QVERIFY(await(c.saveHandler()));
        QCOMPARE(f.server.requestsTo(kApi + QStringLiteral("crm/followups/logs/create")).size(), 1);
    }

    // ---- the quality check --------------------------------------------------------------------

    void qualityCheckLines_data() {
        QTest::addColumn<QJsonObject>("jobSheet");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("lines");  // the body's list as JSON
        // The model has two lists of its own. The quality check starts from `qualityCheckLines`;
        // the "Screen" of `checkLines` must not turn up in any of the expected bodies.
        const QJsonObject model{
            {"checkList", QJsonObject{{"_id", "rc"},
                                      {"checkLines", QJsonArray{"Screen"}},
                                      {"qualityCheckLines", QJsonArray{"Boots", "Charges", "Sound"}}}}};
        // The saved answers leave out "Charges" on purpose, so the two sources can be told apart
        // by length: three lines from the device model, two from the job sheet.
        const QJsonArray saved{QJsonObject{{"title", "Boots"}, {"value", true}},
                               QJsonObject{{"title", "Sound"}, {"value", false}}};
        // A new check ignores the saved answers, although the job sheet has some, and starts with
        // the model's three lines unanswered. Unanswered is null, which is not the same as a "no".
        QTest::newRow("new: three unanswered")
            << QJsonObject{{"_id", "js-1"}, {"deviceModel", model}, {"qualityCheckList", saved}} << false
            << R"([{"title":"Boots","value":null},{"title":"Charges","value":null},{"title":"Sound","value":null}])";
        // An edit takes the saved answers as they are. It isn't filled up from the model, so the
        // line "Charges" stays absent.
        QTest::newRow("edit: the saved answers")
            << QJsonObject{{"_id", "js-1"}, {"deviceModel", model}, {"qualityCheckList", saved}} << true
            << R"([{"title":"Boots","value":true},{"title":"Sound","value":false}])";
        // Without a check list there is nothing to answer, yet the save goes out with an empty
        // array instead of being refused.
        QTest::newRow("new, no check list")
            << QJsonObject{{"_id", "js-1"}, {"deviceModel", QJsonObject{{"name", "X"}}}} << false << "[]";
        QTest::newRow("edit, nothing saved") << QJsonObject{{"_id", "js-1"}} << true << "[]";
    }
    void qualityCheckLines() {
        QFETCH(QJsonObject, jobSheet);
        QFETCH(bool, edit);
        QFETCH(QString, lines);
        AuthFixture f;
        f.server.on(kApi + QStringLiteral("repair/jobsheet/quality-check/js-1"),
                    ScriptedAnswer::json(QJsonObject{{"success", true}}));
        Registry::instance().lazyPut<RepairQualityCheckController>();
        auto* c = Registry::instance().find<RepairQualityCheckController>();
        int closed = 0;
        // Takes the place of closing the page after a successful save. It must be set before the
        // save, and it lets the test count how often closing was asked for.
        c->closeSaved = [&closed] { ++closed; };
        c->setDataOnInit(sheetOf(jobSheet), edit);
        QVERIFY(await(c->saveHandler()));
        const QJsonObject body =
            f.server.requestsTo(kApi + QStringLiteral("repair/jobsheet/quality-check/js-1")).at(0).json().toObject();
        QCOMPARE(body.value("_id").toString(), QStringLiteral("js-1"));
        // The list is compared as compact JSON text. Qt writes the keys of an object in sorted
        // order, so "title" comes before "value" in the data no matter how the controller filled
        // them in.
        QCOMPARE(
            QString::fromUtf8(QJsonDocument(body.value("qualityCheckList").toArray()).toJson(QJsonDocument::Compact)),
            lines);
        QCOMPARE(closed, 1);
        QCOMPARE(f.toasts.messages().last(), QStringLiteral("Quality Check Updated"));
        // Checked without waiting: by the time the save has returned, the controller has to be out
        // of the registry.
        QVERIFY(!Registry::instance().isRegistered<RepairQualityCheckController>());
    }

    void refusedQualityCheckKeepsAnswers() {
        AuthFixture f;
        f.server.on(kApi + QStringLiteral("repair/jobsheet/quality-check/js-1"),
                    ScriptedAnswer::json(QJsonObject{{"success", false}}, 500));
        Registry::instance().lazyPut<RepairQualityCheckController>();
        auto* c = Registry::instance().find<RepairQualityCheckController>();
        int closed = 0;
        c->closeSaved = [&closed] { ++closed; };
        const JobSheetModel js = sheetOf(
            {{"_id", "js-1"}, {"qualityCheckList", QJsonArray{QJsonObject{{"title", "Boots"}, {"value", true}}}}});
        c->setDataOnInit(js, true);
        // Turns the saved "yes" into a "no" in the controller's own list. The check that follows
        // shows that this list is a copy, so leaving the form without saving changes nothing on
        // the job sheet.
        c->setAnswer(0, false);
        QCOMPARE(js.qualityCheckList.at(0).value, std::optional<bool>(true));  // the job sheet itself is untouched
        QVERIFY(!await(c->saveHandler()));
        // The second attempt must find the controller in the same state as the first; the
        // comparison of the two bodies further down depends on it.
        QVERIFY(!await(c->saveHandler()));
        QCOMPARE(closed, 0);
        QVERIFY(Registry::instance().isRegistered<RepairQualityCheckController>());
        // The changed answer outlives both refusals and hasn't fallen back to the saved one.
        QCOMPARE(c->qualityCheckList.value().at(0).value, std::optional<bool>(false));
        const QList<RecordedRequest> sent =
            f.server.requestsTo(kApi + QStringLiteral("repair/jobsheet/quality-check/js-1"));
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].body, sent[1].body);  // the same answers again
        QVERIFY(f.toasts.messages().contains(QStringLiteral("Quality Check Update Failed")));
        // "Cancel" lets it go.
        RepairQualityCheckController::cancel();
        QVERIFY(!Registry::instance().isRegistered<RepairQualityCheckController>());
    }

    // ---- the spare workflow -------------------------------------------------------------------

    void nextStates_data() {
        QTest::addColumn<bool>("approver");
        QTest::addColumn<bool>("servicer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("next");
        // Nine states, the last of them made up: a state that the workflow doesn't know must offer
        // no move. The same goes for those that stand in neither table below, such as "Used" and
        // "Rejected".
        const QStringList all{
            "Requested", "Approved",        "Allotted", "Received By Technician", "Returned By Technician", "Used",
            "Rejected",  "Return Received", "Odd"};
        // What someone with the approval right may do next. The expected moves are written out
        // here independently of the controller, so a change in the workflow needs a change in this
        // table as well.
        const QHash<QString, QStringList> approverMoves{{"Requested", {"Approved", "Rejected"}},
                                                        {"Approved", {"Allotted", "Rejected"}},
                                                        {"Returned By Technician", {"Return Received"}}};
        // The servicer's moves begin where the approver's stop: the spare is allotted, then
        // received, then either used or returned. No state stands in both tables.
        const QHash<QString, QStringList> servicerMoves{{"Allotted", {"Received By Technician"}},
                                                        {"Received By Technician", {"Used", "Returned By Technician"}}};
        // Runs through the four combinations of the two roles for nine states, 36 rows in all, so
        // the cases where nobody may do anything are covered too.
        for (const bool a : {true, false})
            for (const bool s : {true, false})
                for (const QString& st : all) {
                    QStringList next;
                    // The approver's moves would come before the servicer's. An unknown key gives
                    // an empty list, so states without a move need no entry in the tables.
                    if (a) next << approverMoves.value(st);
                    if (s) next << servicerMoves.value(st);
                    QTest::addRow("%s%s %s", a ? "approver" : "", s ? "servicer" : (a ? "" : "neither"), qPrintable(st))
                        << a << s << st << next;
                }
    }
    void nextStates() {
        QFETCH(bool, approver);
        QFETCH(bool, servicer);
        QFETCH(QString, status);
        QFETCH(QStringList, next);
        AuthFixture f;
        // Signed in without the administrator flag, so the approval right comes from the
        // permission alone. The other branch has a role with an unrelated permission, which must
        // not be enough.
        signIn(f.state, false, approver ? QStringList{"SpareParts Approval"} : QStringList{"View JobSheets"});
        SparePartRequestController c;
        JobSheetModel js;
        js.id = QStringLiteral("js-1");
        // Makes the signed-in user the job sheet's servicer. If left out the job sheet has no
        // servicer at all, and the servicer's moves must not be offered.
        if (servicer) js.servicer = f.state->user.value();
        SparesUsedModel line;
        line.currentStatus = status;
        c.setDataOnInit(js, line, {});
        QCOMPARE(c.nextStatusList.value(), next);
    }

    void administratorWithoutRoleApproves() {
        AuthFixture f;
        // The administrator has no role object here, so the right can't be read from permissions.
        // The flag alone has to grant it, and the missing role has to be bridged.
        signIn(f.state, true, {}, QStringLiteral("u-me"), false);
        QVERIFY(SparePartRequestController::actorFor(JobSheetModel{}).canApprove);
        // The same user without the flag: having no role grants nothing.
        signIn(f.state, false, {}, QStringLiteral("u-me"), false);
        QVERIFY(!SparePartRequestController::actorFor(JobSheetModel{}).canApprove);
    }

    void recordStates_data() {
        QTest::addColumn<QJsonValue>("record");
        QTest::addColumn<QString>("states");  // verified, rejected, awaiting
        QTest::newRow("no record") << QJsonValue() << "000";
        // A record that doesn't say whether it was verified counts as no record, so it isn't
        // waiting for anyone either.
        QTest::newRow("no isVerified") << QJsonValue(QJsonObject{{"partName", "x"}}) << "000";
        QTest::newRow("verified") << QJsonValue(
                                         QJsonObject{{"isVerified", true}, {"verifiedBy", QJsonObject{{"name", "M"}}}})
                                  << "100";
        // `isVerified: false` alone doesn't mean rejected. It takes the person who decided as
        // well; without one the record is still awaiting, as the last row shows.
        QTest::newRow("rejected") << QJsonValue(QJsonObject{{"isVerified", false},
                                                            {"verifiedBy", QJsonObject{{"name", "M"}}},
                                                            {"verifiedOn", "2026-12-01T06:00:00Z"}})
                                  << "010";
        // Someone decided but no date was stored. This gives two states at once, rejected and
        // still awaiting, so the three flags can't be treated as if they excluded each other.
        QTest::newRow("rejected, never dated")
            << QJsonValue(QJsonObject{{"isVerified", false}, {"verifiedBy", QJsonObject{{"name", "M"}}}}) << "011";
        QTest::newRow("awaiting") << QJsonValue(QJsonObject{{"isVerified", false}}) << "001";
    }
    void recordStates() {
        QFETCH(QJsonValue, record);
        QFETCH(QString, states);
        QJsonObject json{{"_id", "sp"}, {"currentStatus", "Used"}};
        // In the row without a record the key is left out, so the line is parsed as one that never
        // had an original spare.
        if (record.isObject()) json.insert("originalSpare", record);
        const auto s = SparePartRequestController::recordState(SparesUsedModel::fromJson(json));
        QCOMPARE(QStringLiteral("%1%2%3").arg(int(s.verified)).arg(int(s.rejected)).arg(int(s.awaiting)), states);
    }

    void spareSaveChecksInOrder() {
        AuthFixture f;
        // Neither administrator nor approver, so what is allowed here comes from being the job
        // sheet's servicer.
        signIn(f.state, false, {}, QStringLiteral("u-me"));
        f.server.on(kApi + QStringLiteral("repair/jobsheet/spares/approve/js-1"),
                    ScriptedAnswer::json(QJsonObject{{"success", true}}));
        SparePartRequestController c;
        JobSheetModel js;
        js.id = QStringLiteral("js-1");
        js.servicer = f.state->user.value();
        const SparesUsedModel line =
            SparesUsedModel::fromJson({{"_id", "sp-1"},
                                       {"item", QJsonObject{{"_id", "p-1"}, {"name", "Battery"}}},
                                       {"currentStatus", "Received By Technician"}});
        int updated = 0;
        // Preselected "Used" (a row button): the fields stay locked.
        c.setDataOnInit(
            js, line, [&updated] { ++updated; }, QStringLiteral("Used"));
        QCOMPARE(c.selectedStatus.value(), QStringLiteral("Used"));
        // A state chosen beforehand doesn't unlock the original spare's fields. Only ticking
        // "Used" through `selectStatus` does, which is tested a few steps further on.
        QVERIFY(!c.isOriginalSpareEditable.value());
        // Takes the preselected state away again, so that the first attempt runs into the first
        // check.
        c.selectedStatus.set(QString());
        QStringList messages;
        // Clears the messages, tries to save and notes the first message, so `messages` grows by
        // one entry for each attempt. If no message came, an empty text is added and shows up in
        // the comparison.
        const auto attempt = [&] {
            f.toasts.clear();
            QVERIFY(!await(c.saveHandler()));
            messages << f.toasts.messages().value(0);
        };
        attempt();
        // Calling `selectStatus` isn't the same as setting the value: it is the user's tick, which
        // also decides whether the fields may be edited.
        c.selectStatus(QStringLiteral("Used"));  // tapped by the servicer: the fields open
        QVERIFY(c.isOriginalSpareEditable.value());
        attempt();
        c.partNameController.setText(QStringLiteral("  "));  // blanks pass
        attempt();
        c.conditionController.setText(QStringLiteral("Working"));
        attempt();
        // One field is filled in between the attempts, so the list shows the order of the checks:
        // state, part name, condition, disposal. An attempt reports the first gap it meets, not
        // all of them.
        QCOMPARE(messages, (QStringList{"Please Select Current Status Value", "Part Name Is Required",
                                        "Condition Is Required", "Disposal Status Is Required"}));
        QVERIFY(f.server.requests.isEmpty());
        c.disposalStatusController.setText(QStringLiteral("Scrap"));
        // A lone decimal point is what remains when a number was begun and left. It must neither
        // stop the save nor be sent as a text.
        c.partQtyController.setText(QStringLiteral("."));
        QVERIFY(await(c.saveHandler()));
        QCOMPARE(updated, 1);
        const QJsonObject body = f.server.requests.last().json().toObject();
        QCOMPARE(body.value("_id").toString(), QStringLiteral("sp-1"));
        QCOMPARE(body.value("jobsheetId").toString(), QStringLiteral("js-1"));
        // The spare is named by the id of its item, "p-1", while `_id` is the id of the line on
        // the job sheet. The two are easily mixed up.
        QCOMPARE(body.value("spareId").toString(), QStringLiteral("p-1"));
        QCOMPARE(body.value("currentStatus").toString(), QStringLiteral("Used"));
        const QJsonObject og = body.value("originalSpare").toObject();
        QCOMPARE(og.value("quantity").toDouble(), 0.0);  // "." reads as empty
        // The blanks pass the required check and are sent as typed, without trimming.
        QCOMPARE(og.value("partName").toString(), QStringLiteral("  "));
        QVERIFY(og.contains("isVerified") && og.value("isVerified").isNull());
    }

    void spareFieldsAndRefusal() {
        AuthFixture f;
        signIn(f.state, true);
        // Two different services stand behind this dialog: moving the spare on, which fails here,
        // and verifying the original part, which succeeds. Scripted apart, they show that one
        // doesn't affect the other.
        f.server.on(kApi + QStringLiteral("repair/jobsheet/spares/approve/js-1"),
                    ScriptedAnswer::json(QJsonObject{{"success", false}}, 500));
        f.server.on(kApi + QStringLiteral("repair/jobsheet/spares/og-verify/js-1"),
                    ScriptedAnswer::json(QJsonObject{{"success", true}}));
        SparePartRequestController c;
        JobSheetModel js;
        js.id = QStringLiteral("js-1");
        const SparesUsedModel line = SparesUsedModel::fromJson(
            {{"_id", "sp-1"},
             {"item", QJsonObject{{"_id", "p-1"}}},
             {"currentStatus", "Requested"},
             {"originalSpare", QJsonObject{{"partName", "Old"}, {"quantity", 2}}},
             {"logs", QJsonArray{QJsonObject{{"action", "Requested"},
                                             {"timestamp", "2026-12-01T06:00:00Z"},
                                             {"comments", "c"},
                                             {"performedBy", QJsonObject{{"name", "Ravi"}}}}}}});
        int updated = 0;
        c.setDataOnInit(js, line, [&updated] { ++updated; });
        // The stored quantity 2 appears in the form as "2.0", with one decimal.
        QCOMPARE(c.partQtyController.text.value(), QStringLiteral("2.0"));
        QCOMPARE(c.spareLogs.size(), 1);
        // The spare's log entries are reshaped for display: the action becomes the title and the
        // comment becomes the description.
        QCOMPARE(c.spareLogs.value().at(0).title.value_or(QString()), QStringLiteral("Requested"));
        QCOMPARE(c.spareLogs.value().at(0).description.value_or(QString()), QStringLiteral("c"));
        c.selectStatus(QStringLiteral("Approved"));
        c.commentsController.setText(QStringLiteral("ok"));
        QVERIFY(!await(c.saveHandler()));  // refused: nothing runs, the inputs stay
        QCOMPARE(updated, 0);
        QCOMPARE(c.selectedStatus.value(), QStringLiteral("Approved"));
        QCOMPARE(c.commentsController.text.value(), QStringLiteral("ok"));
        QVERIFY(f.toasts.messages().contains(QStringLiteral("Spare Request Status Update Failed")));
        // Follows straight after the refused update, which must not have left the controller
        // locked. Its success runs the callback for the first time.
        QVERIFY(await(c.sparePartsVerifyHandler(QStringLiteral("Verified"))));
        QCOMPARE(updated, 1);
        // The whole body is compared, so nothing else may be in it: the comment and the state
        // "Approved" from the refused attempt, both still in the controller, don't go along.
        QCOMPARE(f.server.requests.last().json().toObject(),
                 (QJsonObject{{"_id", "sp-1"}, {"spareId", "p-1"}, {"currentStatus", "Verified"}}));
    }

    // ---- the detail page's cards and actions, by layout ---------------------------------------

    void detailCards_data() {
        QTest::addColumn<bool>("features");
        QTest::addColumn<int>("width");
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // These three cards hang on features. They are expected absent in the rows without
        // features and present in the one that turns them on.
        const QStringList optional{"checkListCard", "qualityCheckCard", "attachmentsCard"};
        // With nothing invoiced the page offers an estimate and the making of an invoice; the
        // action to view an invoice has to stay away until there is one.
        QTest::newRow("no features, large")
            << false << 1366 << QJsonObject{} << QStringList{"estimateAction", "generateInvoiceAction", "quickNotify"}
            << (optional + QStringList{"viewInvoiceAction"});
        // On the small layout the actions move into a menu, so the menu's button is there and the
        // single actions are not.
        QTest::newRow("no features, small") << false << 400 << QJsonObject{} << QStringList{"detailMenuButton"}
                                            << (optional + QStringList{"quickNotify", "estimateAction"});
        // The medium layout with features: no check has been saved yet, so a report can be added
        // but not edited, and the quick notify panel is left to the large layout.
        QTest::newRow("features, medium") << true << 900 << QJsonObject{} << (optional + QStringList{"addReportButton"})
                                          << QStringList{"quickNotify", "editQualityCheck"};
        // An invoice swaps the actions: viewing it replaces estimate and making one. The saved
        // quality check likewise swaps "add" for "edit", so both directions are listed as absent
        // here.
        QTest::newRow("invoiced, large")
            << true << 1366
            << QJsonObject{{"isInvoiced", true},
                           {"invoice", QJsonObject{{"_id", "s-1"}, {"invoiceNo", "INV-1"}, {"isPaid", true}}},
                           {"qualityCheckList", QJsonArray{QJsonObject{{"title", "Boots"}, {"value", true}}}}}
            << QStringList{"viewInvoiceAction", "invoiceCard", "invoiceCardArrow", "paymentStateMark",
                           "editQualityCheck"}
            << QStringList{"estimateAction", "generateInvoiceAction", "addReportButton"};
        // Unpaid: "Due" with its information mark; the accessories' ticks are drawn inside their chips.
        QTest::newRow("invoiced, due, small")
            << false << 400
            << QJsonObject{{"isInvoiced", true},
                           {"invoice", QJsonObject{{"_id", "s-2"}, {"invoiceNo", "INV-2"}, {"isPaid", false}}},
                           {"accessories", QJsonArray{QJsonObject{{"name", "Charger"}}}}}
            << QStringList{"invoiceCardArrow", "paymentStateMark", "accessoryChip"} << QStringList{"noAccessories"};
    }
    void detailCards() {
        QFETCH(bool, features);
        QFETCH(int, width);
        QFETCH(QJsonObject, extra);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        AuthFixture f;
        signIn(f.state, true);
        if (features) enableRepairFeatures(f.state, {"preRepairCheckList", "postRepairCheckList", "attachments"});
        QJsonObject js{{"_id", "js-1"}, {"jobSheetNo", "JS-1"}, {"status", "Ready"}};
        // The row's own keys are laid over the basic job sheet, replacing those with the same
        // name.
        for (auto it = extra.begin(); it != extra.end(); ++it) js.insert(it.key(), it.value());
        HostWindow host;
        openDetail(f, host, js, QSize(width, 800));
        // A failure inside `openDetail` ends just that function, so without this line the checks
        // would go on with a page that never loaded.
        if (QTest::currentTestFailed()) return;
        QWidget* page = host.nav()->currentWidget();
        // Goes through all widgets of the name and asks for a visible one. Taking just the first
        // match could meet a hidden one while another is on screen.
        const auto has = [page](const QString& name) {
            for (QWidget* w : page->findChildren<QWidget*>(name))
                if (w->isVisible()) return true;
            return false;
        };
        // The page must be built before the lists are checked. The absent ones would otherwise
        // pass on a page that is still empty.
        QTRY_VERIFY(has(QStringLiteral("jobSheetInfo")));
        for (const QString& name : present) QVERIFY2(has(name), qPrintable(name));
        for (const QString& name : absent) QVERIFY2(!has(name), qPrintable(name));
    }

    // The page's chrome by layout: the actions stand in the page's top bar (captioned where they fit,
    // by their icons alone with the captions as tips at the narrow end of the medium layout); the
    // panels' badges; the quick-action chips tinted by focus; on the small layout the menu's titles
    // at the rows' start and the reload's veil with its turning ring.
    void detailChrome_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("captions");
        QTest::addColumn<bool>("invoiced");
        QTest::newRow("large, invoiced") << 1366 << true << true;
        // 768 is the least width at which this test expects the actions in the bar. They fit there
        // only without captions, and the row isn't invoiced, so the actions of the other state are
        // covered.
        QTest::newRow("medium, narrow end, all seven") << 768 << false << false;
        QTest::newRow("small") << 400 << false << true;
    }
    void detailChrome() {
        QFETCH(int, width);
        QFETCH(bool, captions);
        QFETCH(bool, invoiced);
        AuthFixture f;
        signIn(f.state, true);
        // The features are needed for the cards to appear at all; their data is left out, which
        // makes them show their empty state further down.
        enableRepairFeatures(f.state, {"estimatedCost", "preRepairCheckList", "postRepairCheckList", "attachments"});
        QJsonObject js{{"_id", "js-1"},
                       {"jobSheetNo", "JS-1"},
                       {"status", "Ready"},
                       {"estimatedCost", 1500},
                       {"accessories", QJsonArray{QJsonObject{{"name", "Charger"}}, QJsonObject{{"name", "Case"}}}}};
        if (invoiced) {
            js.insert("isInvoiced", true);
            js.insert("invoice", QJsonObject{{"_id", "s-1"}, {"invoiceNo", "INV-1"}, {"isPaid", true}});
        }
        HostWindow host;
        openDetail(f, host, js, QSize(width, 800));
        if (QTest::currentTestFailed()) return;
        QWidget* page = host.nav()->currentWidget();
        QTRY_VERIFY(shown(page, QStringLiteral("jobSheetInfo")));
        for (const char* name : {"jobSheetBadge", "issueBadge"}) QVERIFY2(shown(page, QString::fromLatin1(name)), name);
        if (invoiced)
            for (const char* name : {"invoiceDateIcon", "invoiceCustomerIcon"})
                QVERIFY2(shown(page, QString::fromLatin1(name)), name);
        // One chip for each accessory of the job sheet, "Charger" and "Case", counting the visible
        // ones.
        QCOMPARE(shownAll(page, QStringLiteral("accessoryChip")).size(), 2);
        // The empty check list, quality check and attachments cards, each with its own picture.
        for (const char* name : {"checkListCard", "qualityCheckCard", "attachmentsCard"}) {
            QWidget* card = shown(page, QString::fromLatin1(name));
            QVERIFY2(card && card->findChild<EmptyDataWidget*>(), name);
            // The wrapped message must be as high as its text needs at the present width. The
            // check waits because the height follows only after the layout has given the label its
            // width.
            for (QLabel* text : card->findChildren<QLabel*>())  // its message whole, every wrapped line
                if (text->objectName().startsWith(QLatin1String("no")))
                    QTRY_VERIFY2(text->height() >= text->heightForWidth(text->width()), name);
            // The pictures are written once, at the large width; they have no width in their names
            // and the other rows would overwrite them.
            if (width == 1366)
                QVERIFY(card->grab().save(
                    screenshotDir() + QStringLiteral("/repair_details_empty_%1.png").arg(QString::fromLatin1(name))));
        }
        QWidget* actions = shown(page, QStringLiteral("detailActions"));
        QVERIFY(actions);
        QVERIFY(host.host()->grab().save(screenshotDir() + QStringLiteral("/repair_details_chrome_%1.png").arg(width)));
        QWidget* bar = shown(page, QStringLiteral("pageBar"));
        // Being visible isn't enough: the actions have to be inside the page's top bar, not merely
        // somewhere on the page.
        QVERIFY(bar && bar->isAncestorOf(actions));
        if (width >= 768) {
            auto* label = shown<IconButtonV2>(page, QStringLiteral("labelAction"));
            QVERIFY(label && bar->isAncestorOf(label));
            // Without captions the title is empty, but the tip checked on the next line stays, so
            // a button with just an icon can still be told by hovering.
            QCOMPARE(label->options().title, captions ? QStringLiteral("Label") : QString());
            QCOMPARE(label->toolTip(), QStringLiteral("Label"));
            // The action that must be in the bar depends on the invoice, as the two don't appear
            // together.
            QVERIFY(shown(page, invoiced ? QStringLiteral("viewInvoiceAction") : QStringLiteral("estimateAction")));
            QVERIFY(!shown(page, QStringLiteral("estimatedCostBox")));  // the cost sits in the title line
        } else {
            QVERIFY(bar->isAncestorOf(shown(page, QStringLiteral("detailMenuButton"))));
            QVERIFY(shown(page, QStringLiteral("estimatedCostBox")));
        }
        // A chip takes the primary tint when it holds the focus.
        auto* chip = shown<QAbstractButton>(page, QStringLiteral("quickStatus"));
        QVERIFY(chip);
        // A point five pixels from the right edge at half height, chosen to hit the chip's ground
        // and not its icon or words.
        const QPoint ground(chip->width() - 5, chip->height() / 2);
        // The grabbed image is measured in device pixels, so the point is scaled; on a screen with
        // a ratio of 2 it would otherwise land in the middle of the chip.
        const QColor before = chip->grab().toImage().pixelColor(ground * chip->devicePixelRatioF());
        chip->setFocus();
        // The focus may arrive later than the call, since the window has to be active for it. The
        // second picture must not be taken before.
        QTRY_VERIFY(chip->hasFocus());
        // The same point as before, so a difference in colour can only come from the focus.
        const QColor focused = chip->grab().toImage().pixelColor(ground * chip->devicePixelRatioF());
        QVERIFY2(before != focused, qPrintable(before.name() + QLatin1Char(' ') + focused.name()));
        // What follows concerns the menu and the veil as they are on the small layout.
        if (width >= 768) return;
        // The menu: each row's title stands at its start, after the icon.
        QTest::mouseClick(shown(page, QStringLiteral("detailMenuButton")), Qt::LeftButton);
        QWidget* row = nullptr;
        // Looked up under the navigator's current widget and not under `page`, because the menu
        // opens on top of the page.
        QTRY_VERIFY((row = shown(host.nav()->currentWidget(), QStringLiteral("menuEditRow"))) != nullptr);
        QWidget* title = shown(row, QStringLiteral("menuEdit"));
        // The title's left edge, measured within the row, has to lie in the first quarter of the
        // width. A centred title would start further in on a row this wide.
        QVERIFY(title && title->mapTo(row, QPoint(0, 0)).x() < row->width() / 4);
        QVERIFY(host.nav()->back());
        // The reload's veil: the program's icon in a turning ring over the kept body.
        auto* c = Registry::instance().find<RepairDetailsController>();
        // The flag is set by hand and no request is made, so the veil stays for as long as the
        // checks need it instead of vanishing with a quick answer.
        c->isLoading.set(true);
        QTRY_VERIFY(shown(page, QStringLiteral("detailBusy")) && shown(page, QStringLiteral("detailBusyRing")));
        // The body stays visible under the veil; the page isn't emptied while it loads again.
        QVERIFY(shown(page, QStringLiteral("jobSheetInfo")));
        c->isLoading.set(false);
        QTRY_VERIFY(!shown(page, QStringLiteral("detailBusy")));
    }

    // The customer's unlock code is dots on the page, at every size, until "Show" is pressed, and
    // dots again on "Hide"; it reaches no log line. Without a code the item says "N/A" and offers
    // nothing to show.
    void devicePasswordMasked_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("password");
        QTest::newRow("large") << 1366 << 768 << QStringLiteral("7391");
        QTest::newRow("small") << 400 << 800 << QStringLiteral("7391");
        // With no code the page shows "N/A" in its place and no button, since there would be
        // nothing to reveal.
        QTest::newRow("none, small") << 400 << 800 << QString();
    }
    void devicePasswordMasked() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, password);
        // Qt takes a plain function as message handler, so the lambda below can't capture anything
        // and reaches these variables only because they are static. They outlive the row, hence
        // the clearing on the next line.
        static QStringList logged;
        logged.clear();
        static QtMessageHandler previous = nullptr;
        // Each message is noted and then handed to the handler that was there before, so the
        // test's own output isn't lost. The check for null covers a message that comes in before
        // `previous` has been assigned.
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& line) {
            logged << line;
            if (previous) previous(type, context, line);
        });
        // Puts the old handler back on each way out, also when a check fails and returns early.
        // Otherwise later tests would go on writing into this list.
        const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });
        AuthFixture f;
        signIn(f.state, true);
        enableRepairFeatures(f.state, {"password"});
        QJsonObject js{{"_id", "js-1"}, {"jobSheetNo", "JS-1"}, {"status", "Ready"}, {"serialNumber", "IMEI-1"}};
        // The key is left out for the row without a code rather than sent empty.
        if (!password.isEmpty()) js.insert("password", password);
        HostWindow host;
        openDetail(f, host, js, QSize(width, height));
        if (QTest::currentTestFailed()) return;
        QWidget* page = host.nav()->currentWidget();
        QLabel* value = nullptr;
        QTRY_VERIFY((value = shown<QLabel>(page, QStringLiteral("password"))) != nullptr);
        // No label of the page shows the code, whatever its name.
        const auto codeShown = [page, &password] {
            for (QLabel* l : shownAll<QLabel>(page))
                if (l->text().contains(password)) return true;
            return false;
        };
        auto* reveal = shown<QAbstractButton>(page, QStringLiteral("passwordShow"));
        if (password.isEmpty()) {
            QCOMPARE(value->text(), QStringLiteral("N/A"));
            QVERIFY(!reveal);
            return;
        }
        // One dot for each character, so the four digits of the data give four dots.
        QCOMPARE(value->text(), QString(password.size(), QChar(0x2022)));
        // Looking at the one label isn't enough; the code could also stand in a card or a title
        // elsewhere on the page.
        QVERIFY(!codeShown());
        QVERIFY(reveal);
        QCOMPARE(reveal->text(), QStringLiteral("Show"));
        saveSettled(host.host(), QStringLiteral("repair_details_password_masked"));
        click(reveal);
        QCOMPARE(value->text(), password);
        QCOMPARE(reveal->text(), QStringLiteral("Hide"));
        saveSettled(host.host(), QStringLiteral("repair_details_password_shown"));
        click(reveal);
        // Pressing again has to hide the code, not just change the button's word.
        QVERIFY(!codeShown());
        QCOMPARE(reveal->text(), QStringLiteral("Show"));
        // Checked at the end, when loading, showing and hiding are all behind it, so the log is
        // searched for the code over the whole course of the test.
        for (const QString& line : logged) QVERIFY2(!line.contains(password), qPrintable(line));
    }

    // Both log cards with entries share their row evenly: neither is squeezed by the other's contents.
    void logCardsShareTheRow_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("large") << 1366;
        QTest::newRow("medium") << 900;
    }
    void logCardsShareTheRow() {
        QFETCH(int, width);
        AuthFixture f;
        signIn(f.state, true);
        QJsonArray logs;
        for (const char* status : {"New", "In Progress", "Ready"})
            logs.append(statusLog(status, "2026-12-01T06:00:00Z"));
        QJsonArray calls;
        // The long texts make the call card want much more room than the log card beside it. With
        // short ones the widths could come out even by chance.
        for (int i = 0; i < 3; ++i)
            calls.append(
                QJsonObject{{"_id", QStringLiteral("fl-%1").arg(i)},
                            {"type", "call"},
                            {"date", "2026-12-02T06:00:00Z"},
                            {"outcome", "Interested in the screen replacement and the battery"},
                            {"direction", "Outgoing"},
                            {"description",
                             "Customer asked for a call back after the estimate is ready with the price of every part"},
                            {"addedBy", QJsonObject{{"name", "Anu Thomas"}}}});
        const QJsonObject js{
            {"_id", "js-1"}, {"jobSheetNo", "JS-1"}, {"status", "Ready"}, {"logs", logs}, {"followUpLogs", calls}};
        HostWindow host;
        openDetail(f, host, js, QSize(width, 800));
        if (QTest::currentTestFailed()) return;
        QWidget* page = host.nav()->currentWidget();
        QWidget *mine = nullptr, *calls_ = nullptr;
        QTRY_VERIFY((mine = shown(page, QStringLiteral("jobSheetLogsCard"))) &&
                    (calls_ = shown(page, QStringLiteral("followUpLogsCard"))));
        // The same top edge shows that the cards share a row; cards stacked in one column could
        // have equal widths as well.
        QCOMPARE(mine->y(), calls_->y());  // side by side
        // Two pixels of difference are allowed, for an odd width that can't be halved and for
        // rounding. The check is retried until the layout has settled.
        QTRY_VERIFY2(qAbs(mine->width() - calls_->width()) <= 2,
                     qPrintable(QStringLiteral("%1 beside %2").arg(mine->width()).arg(calls_->width())));
    }

    // ---- the spare status dialog in a window --------------------------------------------------

    void spareDialogAreas_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QJsonValue>("record");
        QTest::addColumn<bool>("approver");
        QTest::addColumn<bool>("servicer");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QStringList>("areas");  // the named parts shown
        const QJsonValue none;
        const QJsonValue awaiting(QJsonObject{{"partName", "Old"}, {"isVerified", false}});
        const QJsonValue verified(QJsonObject{{"partName", "Old"},
                                              {"isVerified", true},
                                              {"verifiedBy", QJsonObject{{"name", "Manu"}}},
                                              {"verifiedOn", "2026-12-01T06:00:00Z"}});
        // A rejected spare has no move left for anyone, so even the approver gets the notice in
        // place of ticks and a comment field.
        QTest::newRow("rejected") << "Rejected" << none << true << false << QStringList{} << QStringList{"noControl"};
        QTest::newRow("requested, approver") << "Requested" << none << true << false
                                             << QStringList{"Approved", "Rejected"} << QStringList{"commentsField"};
        // A used spare offers no further state, but its original part is waiting to be verified,
        // and that section is for the approver.
        QTest::newRow("used, awaiting, approver")
            << "Used" << awaiting << true << false << QStringList{} << QStringList{"verificationSection"};
        // The same spare seen by the servicer: the part is waiting, but the verifying isn't his to
        // do, so no area is shown at all.
        QTest::newRow("used, awaiting, servicer")
            << "Used" << awaiting << false << true << QStringList{} << QStringList{};
        QTest::newRow("used, verified") << "Used" << verified << true << false << QStringList{}
                                        << QStringList{"verifiedNotice"};
        // Without a record of the original part there is nothing to verify, even for an approver.
        QTest::newRow("used, no record") << "Used" << none << true << false << QStringList{} << QStringList{};
    }
    void spareDialogAreas() {
        QFETCH(QString, status);
        QFETCH(QJsonValue, record);
        QFETCH(bool, approver);
        QFETCH(bool, servicer);
        QFETCH(QStringList, ticks);
        QFETCH(QStringList, areas);
        AuthFixture f;
        signIn(f.state, false, approver ? QStringList{"SpareParts Approval"} : QStringList{});
        HostWindow host;
        QVERIFY(host.open(QStringLiteral("detail")));
        JobSheetModel js;
        js.id = QStringLiteral("js-1");
        if (servicer) js.servicer = f.state->user.value();
        QJsonObject json{
            {"_id", "sp-1"}, {"item", QJsonObject{{"_id", "p-1"}, {"name", "Battery"}}}, {"currentStatus", status}};
        if (record.isObject()) json.insert("originalSpare", record);
        repairs_kit::showSpareRequestDialog(js, SparesUsedModel::fromJson(json), {});
        QTRY_VERIFY(host.nav()->isDialogOnTop());
        QWidget* dialog = host.nav()->currentWidget();
        // The control tab is waited for first, since the ticks and areas are read just once
        // afterwards and would be missing from a dialog that is still being built.
        QTRY_VERIFY(dialog->findChild<QWidget*>(QStringLiteral("spareControlTab")));
        QStringList shownTicks;
        // The ticks are collected in the order of the dialog's children, so the comparison covers
        // the order of the moves as well as their names.
        for (QCheckBox* b : dialog->findChildren<QCheckBox*>(QStringLiteral("statusTick"))) shownTicks << b->text();
        QCOMPARE(shownTicks, ticks);
        QStringList shownAreas;
        // The names are asked for in a fixed order, so the resulting list doesn't depend on where
        // the dialog places the areas.
        for (const char* name :
             {"noControl", "commentsField", "verificationSection", "verifiedNotice", "rejectedNotice"})
            if (dialog->findChild<QWidget*>(QString::fromLatin1(name))) shownAreas << QString::fromLatin1(name);
        QCOMPARE(shownAreas, areas);
        // The rejected row is left out here, as this check is about the original part's fields.
        if (status != QLatin1String("Rejected")) {
            auto* partName = dialog->findChild<QWidget*>(QStringLiteral("partNameField"));
            QVERIFY(partName);
            QVERIFY(!partName->findChild<QLineEdit*>()->isEnabled());  // locked until the servicer ticks "Used"
        }
        // Closing it lets its controller go; the next opening starts afresh.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!host.nav()->isDialogOnTop());
        // Asks whether an instance exists, not whether the type is registered: the registration
        // may remain, but the old inputs must not be met by the next opening.
        QTRY_VERIFY(!Registry::instance().isBuilt<SparePartRequestController>());
    }

    void spareDialogServicerUsed() {
        AuthFixture f;
        signIn(f.state, false, {});
        HostWindow host;
        QVERIFY(host.open(QStringLiteral("detail")));
        JobSheetModel js;
        js.id = QStringLiteral("js-1");
        js.servicer = f.state->user.value();
        // The service refuses at first; the answer is exchanged further down without closing the
        // dialog in between.
        f.server.on(kApi + QStringLiteral("repair/jobsheet/spares/approve/js-1"),
                    ScriptedAnswer::json(QJsonObject{{"success", false}}, 500));
        int updated = 0;
        repairs_kit::showSpareRequestDialog(
            js,
            SparesUsedModel::fromJson(
                {{"_id", "sp-1"}, {"item", QJsonObject{{"_id", "p-1"}}}, {"currentStatus", "Received By Technician"}}),
            [&updated] { ++updated; });
        QTRY_VERIFY(host.nav()->isDialogOnTop());
        QCheckBox* used = nullptr;
        // The tick is found by its text, as the ticks share one object name. The servicer's other
        // move, "Returned By Technician", is in the same dialog.
        QTRY_VERIFY([&] {
            for (QCheckBox* b : host.nav()->currentWidget()->findChildren<QCheckBox*>(QStringLiteral("statusTick")))
                if (b->text() == QLatin1String("Used")) used = b;
            return used != nullptr;
        }());
        // A real click, so the way from the tick through the controller to the unlocked field is
        // tested as a whole.
        used->click();
        QWidget* partName = nullptr;
        QTRY_VERIFY((partName = host.nav()->currentWidget()->findChild<QWidget*>(QStringLiteral("partNameField"))) &&
                    partName->findChild<QLineEdit*>()->isEnabled());
        // This is the instance the dialog itself works with, so texts set here are the form's
        // inputs, and the save below is the one the dialog would make.
        auto* c = Registry::instance().find<SparePartRequestController>();
        c->partNameController.setText(QStringLiteral("Old"));
        c->conditionController.setText(QStringLiteral("Working"));
        c->disposalStatusController.setText(QStringLiteral("Scrap"));
        // A refused update keeps the panel with its inputs.
        QVERIFY(!await(c->saveHandler()));
        QVERIFY(host.nav()->isDialogOnTop());
        QCOMPARE(updated, 0);
        QCOMPARE(c->partNameController.text.value(), QStringLiteral("Old"));
        // Scripting the same path again replaces the refusal, and the second save succeeds with
        // the inputs that were kept from the first.
        f.server.on(kApi + QStringLiteral("repair/jobsheet/spares/approve/js-1"),
                    ScriptedAnswer::json(QJsonObject{{"success", true}}));
        // Nothing is typed again between the two saves, so this passes only if the refused one
        // left state and fields as they were.
        QVERIFY(await(c->saveHandler()));
        QTRY_VERIFY(!host.nav()->isDialogOnTop());
        QCOMPARE(updated, 1);
    }

    void galleryOpensOnItsPicture() {
        HostWindow host;
        QVERIFY(host.open(QStringLiteral("detail")));
        // The third picture's server never answers: it stays on its way.
        TestServer slow;
        slow.on(QStringLiteral("/a3.png"), ScriptedAnswer::silence());
        // Five pictures, the third from the silent server. It is the one the gallery opens on, so
        // it stays in its loading state while it is measured.
        QStringList files;
        for (int i = 1; i <= 5; ++i)
            files << (i == 3 ? slow.baseUrl().toString() + QStringLiteral("/a3.png")
                             : QStringLiteral("https://127.0.0.1:1/a%1.png").arg(i));
        // The index counts from 0, so 2 is the third picture, as the page index below confirms.
        repair_details::showGalleryView(files, 2);
        QTRY_VERIFY(host.nav()->isDialogOnTop());
        auto* pages = host.nav()->currentWidget()->findChild<QStackedWidget*>(QStringLiteral("galleryPages"));
        QVERIFY(pages);
        QCOMPARE(pages->count(), 5);
        QCOMPARE(pages->currentIndex(), 2);
        // The picture takes 80 % of its page, centred; while it comes a 20 × 20 ring turns in its middle.
        QWidget* page = pages->currentWidget();
        auto* image = page->findChild<QWidget*>(QStringLiteral("galleryImage"));
        QVERIFY(image);
        // A tenth of the page stays free on each side: a page 1000 wide gives a picture 800 wide,
        // give or take a pixel for rounding. The width above 100 keeps the check from passing on a
        // page that has no proper size yet.
        QTRY_VERIFY2(page->width() > 100 && qAbs(image->width() - qRound(page->width() * 0.8)) <= 1 &&
                         qAbs(image->height() - qRound(page->height() * 0.8)) <= 1,
                     qPrintable(QStringLiteral("page %1x%2, picture %3x%4")
                                    .arg(page->width())
                                    .arg(page->height())
                                    .arg(image->width())
                                    .arg(image->height())));
        QVERIFY((image->geometry().center() - page->rect().center()).manhattanLength() <= 2);
        // The ring is to be seen while the picture is on its way, so the request has to be out
        // before the image is grabbed.
        QTRY_VERIFY(!slow.requestsTo(QStringLiteral("/a3.png")).isEmpty());
        const QImage drawn = image->grab().toImage();
        const QPoint mid = image->rect().center();
        // A ring 20 across has its line about 10 from the middle: 9 to the side must differ from
        // the hollow middle, while 20 to the side lies outside and must show the ground again.
        // Together the two lines tell a ring from a filled disc and limit its size.
        QVERIFY(drawn.pixelColor(mid + QPoint(9, 0)) != drawn.pixelColor(mid));
        QCOMPARE(drawn.pixelColor(mid + QPoint(20, 0)), drawn.pixelColor(mid));
        auto* next = host.nav()->currentWidget()->findChild<QAbstractButton*>(QStringLiteral("galleryNext"));
        auto* previous = host.nav()->currentWidget()->findChild<QAbstractButton*>(QStringLiteral("galleryPrevious"));
        QVERIFY(next && previous);
        // From index 2 the three clicks go to 3, to 4, and then stay at 4, the last of five; the
        // gallery doesn't start over.
        next->click();
        next->click();
        next->click();  // past the last: stays
        QCOMPARE(pages->currentIndex(), 4);
        // Five clicks back from index 4 reach 0 with the fourth, and the fifth must change
        // nothing.
        for (int i = 0; i < 5; ++i) previous->click();
        QCOMPARE(pages->currentIndex(), 0);
    }

    // ---- Spare Orders -------------------------------------------------------------------------

    void spareOrdersQuery_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("query");
        QTest::newRow("first tab") << 0 << ""
                                   << ""
                                   << "status=Requested&location=l-1";
        // "All" is sent as a status of its own, not by leaving the status out.
        QTest::newRow("All") << 8 << ""
                             << ""
                             << "status=All&location=l-1";
        // A range needs both ends. With one date missing neither is sent, so a half-filled filter
        // widens the list instead of failing.
        QTest::newRow("one date only") << 3 << "01-12-2026"
                                       << ""
                                       << "status=Used&location=l-1";
        QTest::newRow("both dates") << 3 << "01-12-2026"
                                    << "05-12-2026"
                                    << "status=Used&from=01-12-2026&to=05-12-2026&location=l-1";
    }
    void spareOrdersQuery() {
        QFETCH(int, tab);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, query);
        AuthFixture f;
        signIn(f.state, true);
        SpareRequestManageController c;
        c.selectedStatusIndex.set(tab);
        c.fromDateController.setText(from);
        c.toDateController.setText(to);
        QStringList parts;
        const QueryParams payload = c.getPayload();  // items() refers into it: keep it alive for the loop
        for (const auto& [k, v] : payload.items()) parts << k + QLatin1Char('=') + v;
        // Joined in the order of the payload, so the order of the parameters is compared along
        // with their values.
        QCOMPARE(parts.join(QLatin1Char('&')), query);
        c.servicerIdController.setText(QStringLiteral("u-1"));
        c.advisorIdController.setText(QStringLiteral("u-2"));
        ProductModel spare;
        spare.id = QStringLiteral("p-1");
        c.selectedSpare.set(spare);
        QCOMPARE(c.getPayload().items().mid(c.getPayload().items().size() - 3).size(), 3);
        // The spare is filtered by its id, under the key "item".
        QCOMPARE(c.getPayload().value(QStringLiteral("item")), QStringLiteral("p-1"));
        // "Reset" empties the filters, keeps the tab, and loads.
        f.server.on(kApi + QStringLiteral("repair/jobsheet/spares/requests/get/all"),
                    ScriptedAnswer::json(ok(QJsonArray{})));
        // Resetting loads by itself, so the request count below is one without any call to load.
        await(c.resetHandler());
        const QList<RecordedRequest> sent =
            f.server.requestsTo(kApi + QStringLiteral("repair/jobsheet/spares/requests/get/all"));
        QCOMPARE(sent.size(), 1);
        // The tab isn't a filter in this sense: the status of the selected tab is still sent after
        // the reset.
        QCOMPARE(sent[0].query.queryItemValue(QStringLiteral("status")), c.statusList.value(tab));
        // The keys have to be gone altogether. An empty value would still be a filter to the
        // service.
        for (const char* key : {"from", "to", "servicer", "advisor", "item"})
            QVERIFY(!sent[0].query.hasQueryItem(QString::fromLatin1(key)));
    }

    void spareOrdersPagesAndFailedLoad() {
        AuthFixture f;
        signIn(f.state, true);
        int asked = 0;
        f.server.on(kApi + QStringLiteral("repair/jobsheet/spares/requests/get/all"), [&asked](const RecordedRequest&) {
            // The first request fails and the later ones bring thirty rows, so the same controller
            // shows first the failed and then the filled state.
            if (++asked == 1) return ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "down"}}, 500);
            QJsonArray rows;
            for (int i = 0; i < 30; ++i)
                rows.append(QJsonObject{{"_id", QStringLiteral("r-%1").arg(i)},
                                        {"jobSheetNo", QStringLiteral("JS-%1").arg(i)},
                                        {"status", "Requested"},
                                        {"item", QJsonObject{{"name", "Battery"}}}});
            return ScriptedAnswer::json(ok(rows));
        });
        Registry::instance().lazyPut<SpareRequestManageController>();
        auto* c = Registry::instance().find<SpareRequestManageController>();  // starts its first load
        QTRY_COMPARE(asked, 1);
        // Waits for the load to end; the request having arrived, as checked before, doesn't mean
        // that the answer has been handled.
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(c->spareRequestList.size(), 0);  // no made-up request
        QCOMPARE(c->grid.tableRows.size(), 0);
        QVERIFY(f.toasts.messages().contains(QStringLiteral("Spare Orders Fetching Failed")));
        // The page is counted from 0 here, so this is the second page of 25.
        await(c->getDataPagination(1, 25));
        QCOMPARE(c->spareRequestList.size(), 30);
        // 30 rows in pages of 25 leave 5 on the second one, numbered 26 to 30 for the reader, and
        // make two pages in total.
        QCOMPARE(c->spareRequests().size(), 5);
        QCOMPARE(c->itemStartCount(), 26);
        QCOMPARE(c->itemEndCount(), 30);
        QCOMPARE(c->totalPageCount(), 2);
        // The grid holds all thirty rows and does its own paging, while `spareRequests` is cut
        // down to the current page.
        QCOMPARE(c->grid.tableRows.size(), 30);
        const GridRow last = c->grid.tableRows.value().last();
        // The running number goes through the whole list and doesn't start again on the second
        // page. The column is looked up by name, so moving columns doesn't break the check.
        QCOMPARE(last.cells.at(columnIndex(c->grid.tableColumns, QStringLiteral("sn"))).toLongLong(), 30);
        // The rows come without a servicer and without a date; both cells must say so instead of
        // staying blank.
        QCOMPARE(last.cells.at(columnIndex(c->grid.tableColumns, QStringLiteral("techName"))).toString(),
                 QStringLiteral("N/A"));
        QCOMPARE(last.cells.at(columnIndex(c->grid.tableColumns, QStringLiteral("date"))).toString(),
                 QStringLiteral("N/A"));
        // The grid's pages: page 2 of 25 holds the last five rows.
        c->grid.pageSize.set(25);
        // The grid counts its pages from 1, unlike `getDataPagination` above, so page 2 here is
        // the same set of rows as page 1 there.
        const GridPage page = await(c->grid.fetch(GridPageRequest{.page = 2}));
        QCOMPARE(page.totalPages, 2);
        QCOMPARE(page.rows.size(), 5);
        // The controller was put into the registry without a page that would take it away again,
        // so the test removes it itself.
        Registry::instance().remove<SpareRequestManageController>(true);
    }

    void spareOrderButtons_data() {
        QTest::addColumn<bool>("approver");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QJsonValue>("record");
        QTest::addColumn<bool>("isServicer");
        QTest::addColumn<QStringList>("labels");
        const QJsonValue none;
        const QJsonValue verified(QJsonObject{{"isVerified", true}, {"verifiedBy", QJsonObject{{"name", "M"}}}});
        QTest::newRow("approver, requested")
            << true << "Requested" << none << false << QStringList{"Approve", "Reject"};
        // A used spare without any record of the original part still asks the approver to verify.
        // In the dialog the same case shows no section for it, see `spareDialogAreas_data`.
        QTest::newRow("approver, used, unverified") << true << "Used" << none << false << QStringList{"Verify"};
        // Once the part is verified there is nothing left to decide, and the button falls back to
        // viewing the logs. Rows without a move for this user get the same button.
        QTest::newRow("approver, used, verified") << true << "Used" << verified << false << QStringList{"View Logs"};
        QTest::newRow("other, used") << false << "Used" << none << false << QStringList{"View Logs"};
        QTest::newRow("servicer, allotted")
            << false << "Allotted" << none << true << QStringList{"Received By Technician"};
        // The state alone doesn't offer the servicer's move: the request has to name the signed-in
        // user as its servicer.
        QTest::newRow("no servicer, allotted") << false << "Allotted" << none << false << QStringList{"View Logs"};
    }
    void spareOrderButtons() {
        QFETCH(bool, approver);
        QFETCH(QString, status);
        QFETCH(QJsonValue, record);
        QFETCH(bool, isServicer);
        QFETCH(QStringList, labels);
        AuthFixture f;
        signIn(f.state, false, approver ? QStringList{"SpareParts Approval"} : QStringList{});
        // A spare request carries its state under "status", whereas a line on a job sheet uses
        // "currentStatus".
        QJsonObject json{{"_id", "r-1"}, {"status", status}};
        if (record.isObject()) json.insert("originalSpare", record);
        // "u-me" is the id that `signIn` gives by default, so this request belongs to the user of
        // the session.
        if (isServicer) json.insert("servicer", QJsonObject{{"_id", "u-me"}, {"name", "Me"}});
        QStringList got;
        QStringList preselected;
        for (const auto& a : SpareRequestManageController::getActionButtons(SpareRequestModel::fromJson(json))) {
            got << a.label;
            preselected << a.status;
        }
        QCOMPARE(got, labels);
        // Both buttons open the dialog without choosing a state beforehand, so their one entry in
        // the list is an empty text.
        if (labels == QStringList{"Verify"} || labels == QStringList{"View Logs"})
            QCOMPARE(preselected, QStringList{QString()});
    }

    // ---- add spares ---------------------------------------------------------------------------

    void addSparesGuards_data() {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QJsonObject>("jobSheet");
        QTest::addColumn<QString>("message");
        QTest::newRow("no right") << false << QJsonObject{{"_id", "js-1"}} << "You Are Not Authorized For This";
        // A job sheet without an id is refused before anything else is looked at; the row has the
        // right, so the message can't come from there.
        QTest::newRow("no job sheet") << true << QJsonObject{} << "Item Not Found";
        QTest::newRow("invoiced") << true << QJsonObject{{"_id", "js-1"}, {"isInvoiced", true}}
                                  << "Already Invoiced, Cannot Edit";
        // The job sheet is known only through the argument, not from the desk's list. It has to be
        // accepted all the same, because the form is also opened from pages other than the desk.
        QTest::newRow("held, not on the desk's page")
            << true << QJsonObject{{"_id", "js-77"}, {"jobSheetNo", "JS-77"}} << "";
    }
    void addSparesGuards() {
        QFETCH(bool, allowed);
        QFETCH(QJsonObject, jobSheet);
        QFETCH(QString, message);
        AuthFixture f;
        signIn(f.state, false, allowed ? QStringList{"JobSheet Status Update"} : QStringList{});
        // Answers whatever the desk asks for with an empty page of job sheets. That keeps "js-77"
        // out of its list, which is the point of the last row.
        f.server.setFallback(ScriptedAnswer::json(ok(QJsonObject{{"docs", QJsonArray{}}, {"totalDocs", 0}})));
        RepairsController desk;
        std::optional<JobSheetModel> opened;
        // Stands in for the form and reports a save at once. The job sheet it is given is kept, to
        // be compared below.
        desk.openSparesForm = [&opened](bool, JobSheetModel copy) -> QCoro::Task<bool> {
            opened = copy;
            co_return true;
        };
        int done = 0;
        const bool asked = await(desk.addSparesHandler(false, sheetOf(jobSheet), [&done] { ++done; }));
        // The handler returns true only when no guard stopped it, so one column of the data
        // decides both the result and the message.
        QCOMPARE(asked, message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(f.toasts.messages().last(), message);
            // A refused job sheet must not reach the form, not even for a moment.
            QVERIFY(!opened);
            return;
        }
        QVERIFY(opened);
        QCOMPARE(opened->jobSheetNo.value_or(QString()), QStringLiteral("JS-77"));
        // The callback runs after the form has reported its save, and once.
        QCOMPARE(done, 1);
    }

    void batchRules_data() {
        QTest::addColumn<QJsonObject>("product");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("chooserOpened");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("filled");  // the quantity, cost and billable texts
        // The four batches differ in one thing each: held here, without a location, held at
        // another location, and here but out of stock.
        const QJsonObject here{
            {"_id", "v-1"}, {"location", "l-1"}, {"inStock", 4}, {"purchasePriceExc", 120}, {"salePriceInc", 150.5}};
        // A batch without a location counts as available wherever the user is, as the second and
        // the last row show.
        const QJsonObject nowhere{{"_id", "v-2"}, {"inStock", 2}, {"purchasePriceExc", 100}, {"salePriceInc", 130}};
        const QJsonObject elsewhere{{"_id", "v-3"}, {"location", "l-2"}, {"inStock", 5}};
        const QJsonObject empty{{"_id", "v-4"}, {"location", "l-1"}, {"inStock", 0}};
        QTest::newRow("no batches") << QJsonObject{{"name", "A"}} << "This Product is't available" << false
                                    << QStringList{} << "0|0|0";
        // A single usable batch is taken without asking. The quantity starts at 1, the cost comes
        // from the purchase price without tax, 120 shown as "120.00", and the price from the sale
        // price with tax, 150.5 shown as "150.50".
        QTest::newRow("one batch here") << QJsonObject{{"name", "A"},
                                                       {"isVariable", false},
                                                       {"variationLines", QJsonArray{here}}}
                                        << "" << false << QStringList{} << "1|120.00|150.50";
        QTest::newRow("one batch of no location")
            << QJsonObject{{"name", "A"}, {"isVariable", false}, {"variationLines", QJsonArray{nowhere}}} << "" << false
            << QStringList{} << "1|100.00|130.00";
        // The single batch lies at "l-2" while the session is at "l-1", so the message names the
        // user's location and the entry row keeps its zeros.
        QTest::newRow("one batch elsewhere")
            << QJsonObject{{"name", "A"}, {"isVariable", false}, {"variationLines", QJsonArray{elsewhere}}}
            << "This product is not available at Kochi" << false << QStringList{} << "0|0|0";
        // A variable product opens the chooser even for one batch, since the variation is
        // something the user has to confirm.
        QTest::newRow("variable, one batch")
            << QJsonObject{{"name", "A"}, {"isVariable", true}, {"variationLines", QJsonArray{here}}} << "" << true
            << QStringList{"v-1"} << "1|120.00|150.50";
        QTest::newRow("several") << QJsonObject{{"name", "A"},
                                                {"isVariable", false},
                                                {"variationLines", QJsonArray{here, elsewhere, empty, nowhere}}}
                                 << "" << true << QStringList{"v-1", "v-2"} << "1|120.00|150.50";
    }
    void batchRules() {
        QFETCH(QJsonObject, product);
        QFETCH(QString, message);
        QFETCH(bool, chooserOpened);
        QFETCH(QStringList, offered);
        QFETCH(QString, filled);
        AuthFixture f;
        signIn(f.state, true);
        AddSparesController c;
        bool opened = false;
        QStringList got;
        // Replaces the chooser dialog: it notes what was offered and picks the first batch, or
        // nothing if the list is empty. That it ran at all is noted apart, as an empty offer would
        // leave `got` empty too.
        c.chooseBatch = [&](ProductModel,
                            QList<ProductVariationModel> batches) -> QCoro::Task<std::optional<ProductVariationModel>> {
            opened = true;
            for (const ProductVariationModel& b : batches) got << b.id.value_or(QString());
            co_return batches.isEmpty() ? std::nullopt : std::optional<ProductVariationModel>(batches.first());
        };
        await(c.selectProductHandler(ProductModel::fromJson(product)));
        QCOMPARE(opened, chooserOpened);
        QCOMPARE(got, offered);
        QCOMPARE(c.quantity.text.value() + QLatin1Char('|') + c.purchasePrice.text.value() + QLatin1Char('|') +
                     c.salePrice.text.value(),
                 filled);
        if (!message.isEmpty())
            QCOMPARE(f.toasts.messages().last(), message);
        else
            QVERIFY(f.toasts.messages().isEmpty());
    }

    void addLineChecks_data() {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("asked");
        QTest::newRow("zero") << "0"
                              << "10" << false << "Please Enter A Valid Quantity" << 0 << false;
        QTest::newRow("blank") << ""
                               << "10" << false << "Please Enter A Valid Quantity" << 0 << false;
        // A broken quantity is a number, but spares are counted in whole pieces. It fails a later
        // check than zero or blank, hence the other message.
        QTest::newRow("a fraction") << "1.5"
                                    << "10" << false << "Something isn't right" << 0 << false;
        QTest::newRow("no cost") << "1"
                                 << "" << false << "Something isn't right" << 0 << false;
        // The limit itself is fine: 4 of 4 in stock go through without a question, 5 don't.
        QTest::newRow("the stock") << "4"
                                   << "10" << false << "" << 1 << false;
        // Answering "no" drops the entry: no line is added, and there is no message, as it was the
        // user's choice.
        QTest::newRow("above the stock, no") << "5"
                                             << "10" << false << "" << 0 << true;
        QTest::newRow("above the stock, yes") << "5"
                                              << "10" << true << "" << 1 << true;
    }
    void addLineChecks() {
        QFETCH(QString, qty);
        QFETCH(QString, cost);
        QFETCH(bool, answerYes);
        QFETCH(QString, message);
        QFETCH(int, lines);
        QFETCH(bool, asked);
        AuthFixture f;
        signIn(f.state, true);
        AddSparesController c;
        // Before anything is chosen the very first check must stop the entry, with its own
        // message.
        QVERIFY(!await(c.confirmAddProductHandler()));
        QCOMPARE(f.toasts.messages().last(), QStringLiteral("Please select a product and batch"));
        // The rows compare the first message, which would otherwise still be the one from the
        // check above.
        f.toasts.clear();
        // The stock of 4 stands on the product and the batch in the next call has none, so the
        // limit in these rows comes from the product.
        const ProductModel product = ProductModel::fromJson({{"_id", "p-1"}, {"name", "Battery"}, {"inStock", 4}});
        c.addProductHandler(
            product, ProductVariationModel::fromJson({{"_id", "v-1"}, {"purchasePriceExc", 10}, {"salePriceInc", 15}}));
        // Typed over the texts that `addProductHandler` filled in, so this has to come after it.
        c.quantity.setText(qty);
        c.purchasePrice.setText(cost);
        bool wasAsked = false;
        // Stands in for the question dialog. It counts as asked only if the wording is the
        // expected one, so a changed question fails the rows that ask.
        c.confirmOutOfStock = [&](QString question) -> QCoro::Task<bool> {
            wasAsked =
                question == QLatin1String("This Spare Is Out Of Stock In This Location, Do You Want To Continue?");
            co_return answerYes;
        };
        await(c.confirmAddProductHandler());
        QCOMPARE(wasAsked, asked);
        QCOMPARE(c.itemLines.size(), lines);
        if (!message.isEmpty()) QCOMPARE(f.toasts.messages().value(0), message);
        if (asked) QVERIFY(!c.product);  // answered or not, the entry row is cleared
    }

    void firstState_data() {
        QTest::addColumn<QJsonValue>("spareParts");
        QTest::addColumn<QString>("state");
        // No settings at all are treated like "approval required", the stricter case.
        QTest::newRow("no settings") << QJsonValue() << "Requested";
        // The requirement for approval wins over the default state: "Used" is configured here and
        // must be ignored.
        QTest::newRow("approval required")
            << QJsonValue(QJsonObject{{"isApprovalRequired", true}, {"defaultStatus", "Used"}}) << "Requested";
        // Without approval and without a configured state the spare counts as used right away,
        // skipping the steps in between.
        QTest::newRow("no approval, no default") << QJsonValue(QJsonObject{{"isApprovalRequired", false}}) << "Used";
        QTest::newRow("no approval, a default")
            << QJsonValue(QJsonObject{{"isApprovalRequired", false}, {"defaultStatus", "Allotted"}}) << "Allotted";
    }
    void firstState() {
        QFETCH(QJsonValue, spareParts);
        QFETCH(QString, state);
        AuthFixture f;
        signIn(f.state, true);
        AddSparesController c;
        // In the row without settings the controller keeps the ones it was built with.
        if (spareParts.isObject())
            c.repairModuleSettings.spareParts = business_settings_model::SpareParts::fromJson(spareParts.toObject());
        // Stock 9 is well above the quantity that the entry starts with, so the question about
        // missing stock, for which no answer is set here, doesn't come up.
        c.addProductHandler(ProductModel::fromJson({{"_id", "p-1"}, {"inStock", 9}}),
                            ProductVariationModel::fromJson({{"_id", "v"}}));
        QVERIFY(await(c.confirmAddProductHandler()));
        QCOMPARE(c.itemLines.value().at(0).currentStatus.value_or(QString()), state);
    }

    void linesTotalsAndSave() {
        AuthFixture f;
        signIn(f.state, true);
        f.server.on(kApi + QStringLiteral("repair/jobsheet/spares/request/js-1"),
                    ScriptedAnswer::json(QJsonObject{{"success", true}}));
        AddSparesController c;
        c.setDataOnInit(sheetOf({{"_id", "js-1"}, {"jobSheetNo", "JS-1"}}));
        int closed = 0;
        c.closeSaved = [&closed] { ++closed; };
        // No lines: an empty array is sent all the same.
        QVERIFY(await(c.saveHandler()));
        // The body is the bare array of lines without an object around it.
        QCOMPARE(f.server.requests.last().body, QByteArray("[]"));
        QCOMPARE(closed, 1);
        // Puts a line in the way the form does: choose the product, overwrite the texts, confirm.
        // The stock of 10 stays above the quantities used, so no question is asked.
        const auto add = [&c](double qty, double cost, double price) {
            c.addProductHandler(ProductModel::fromJson({{"_id", "p"}, {"name", "Part"}, {"inStock", 10}}),
                                ProductVariationModel::fromJson({{"_id", "v"}}));
            c.quantity.setText(QString::number(qty));
            c.purchasePrice.setText(QString::number(cost));
            c.salePrice.setText(QString::number(price));
            QVERIFY(await(c.confirmAddProductHandler()));
        };
        add(2, 100, 150);
        add(1, 50, 80);
        // The quantities add up, 2 + 1. The amounts below count once for each line, whatever its
        // quantity: 100 + 50 for the cost and 150 + 80 for the price.
        QCOMPARE(QString::number(c.totalQty(), 'f', 1), QStringLiteral("3.0"));
        QCOMPARE(QString::number(c.totalCost(), 'f', 2), QStringLiteral("150.00"));
        QCOMPARE(QString::number(c.totalSalePrice(), 'f', 2), QStringLiteral("230.00"));
        // The argument is the place of the line, not an amount: the second line goes from 1 to 2
        // and back to 1 with the next call.
        c.qtyIncrement(1);
        c.qtyDecrement(1);
        QCOMPARE(c.itemLines.value().at(1).qty, std::optional<double>(1));
        c.qtyDecrement(1);  // at 1: the line goes
        QCOMPARE(c.itemLines.size(), 1);
        // Hiding the price sets the entry row's sale price to zero. The lines already added keep
        // theirs, as the 150 in the sent line shows.
        c.setHidden(true, true);
        QCOMPARE(c.salePrice.text.value(), QStringLiteral("0.0"));
        c.setHidden(false, true);
        // Turning it off again doesn't bring the earlier price back; it has to be typed anew.
        QCOMPARE(c.salePrice.text.value(), QStringLiteral("0.0"));
        c.updateLineNoteHandler(0, QStringLiteral("IMEI 1"));
        QVERIFY(await(c.saveHandler()));
        const QJsonArray sent = f.server.requests.last().json().toArray();
        // The line that was counted down to nothing isn't sent, not even with a quantity of zero.
        QCOMPARE(sent.size(), 1);
        const QJsonObject line = sent.at(0).toObject();
        QCOMPARE(line.value("qty").toDouble(), 2.0);
        QCOMPARE(line.value("cost").toDouble(), 100.0);
        QCOMPARE(line.value("salePrice").toDouble(), 150.0);
        QCOMPARE(line.value("lineNote").toString(), QStringLiteral("IMEI 1"));
        // The controller got no spare settings, so the line starts as "Requested", as in the first
        // row of `firstState_data`.
        QCOMPARE(line.value("currentStatus").toString(), QStringLiteral("Requested"));
        QCOMPARE(line.value("item").toObject().value("_id").toString(), QStringLiteral("p"));
        c.resetHandler();
        // The successful save left the lines in place; it takes the reset to clear them.
        QCOMPARE(c.itemLines.size(), 0);
    }
};

KEMORA_TEST_MAIN(TestRepairDetails)
}  // namespace tst_repair_details
#include "tst_repair_details.moc"
