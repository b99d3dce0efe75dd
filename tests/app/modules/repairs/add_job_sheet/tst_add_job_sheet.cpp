// The job sheet intake's controller without a window, against a loopback server: the route
// arguments, the save's refusals in their order and what it sends (POST or PATCH, the customer, the
// people, the cost and the delivery date), the steps after a save, the optional and custom fields,
// the customer lookups and their debounce, accessories, suggestions, the check list and pictures.
#include "app/data/models/settings_model.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/repairs/add_jobsheet_bundle/controllers/add_jobsheet_bundle_controller.h"
#include "app/modules/repairs/jobcard_wizard/controllers/jobcard_wizard_controller.h"
#include "app/modules/repairs/jobcard_wizard/views/jobcard_wizard_view.h"
#include "app/modules/repairs/kit/controllers/add_job_sheet_controller.h"
#include "app/modules/repairs/repair_bundle_details/controllers/repair_bundle_details_controller.h"
#include "app/modules/repairs/repair_form_settings/controllers/repair_customize_field_controller.h"
#include "app/modules/repairs/repair_form_settings/controllers/repair_form_settings_controller.h"
#include "app/modules/repairs/repair_notification_settings/controllers/repair_notification_settings_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/picture_picker.h"
#include "app/platform/registry.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/job_sheet_fill.h"
#include "tests/support/one_picture.h"
#include "tests/support/recording_opener.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QUrlQuery>
#include <memory>

namespace tst_add_job_sheet {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// The path prefix of the scripted routes and of the lookups in the recorded requests. init() gives
// the application the server's base URL plus the same "/api/v1", so the two must change together;
// otherwise requests go to paths that no test has scripted.
const QString kApi = QStringLiteral("/api/v1/");

using test::RecordingOpener;

// Echoes the sent job sheet back as the saved one, filling in what a server would assign. A new
// sheet sends "_id" as null and gets "js-new-1"; an edit keeps its "js-4". A missing "_id" stays
// missing, because QJsonObject::value gives Undefined and isNull is false for that. The number is
// filled in for both null and missing, so savedAnswer({}) still carries "JS-200".
QJsonObject savedAnswer(const QJsonObject& body) {
    QJsonObject js = body;
    if (js.value("_id").isNull()) js.insert("_id", "js-new-1");
    if (js.value("jobSheetNo").isNull() || js.value("jobSheetNo").isUndefined()) js.insert("jobSheetNo", "JS-200");
    return QJsonObject{{"success", true}, {"data", js}};
}

}  // namespace

// Qt Test runs the private slots on one object, calling init() before and cleanup() after each
// function and each row of its _data table. A test usually scripts the routes it needs, calls
// session(), opens a controller, acts on it, then compares the requests the server recorded and
// the toasts shown. State kept in members must therefore be reset in init(), or it leaks into the
// next row.
class TestAddJobSheet : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;
    // Filled by the hooks that open() installs: how often the print dialog was asked for, with
    // which job sheets, and how often the page was closed.
    int m_prints = 0;
    QList<JobSheetModel> m_printed;
    int m_closes = 0;

    // Signs in an admin at location "loc-1" with the given repair settings. The session controller
    // is registered on the first call and reused after that, so a second call within a test
    // replaces the user, location and business settings on the same object. It has to run before a
    // controller is opened, since the form takes its default status and fields from here.
    UserstateController* session(const QByteArray& repairSettings = R"({"defaultStatus":"Received"})") {
        auto* s = Registry::instance().isRegistered<UserstateController>()
                      ? Registry::instance().find<UserstateController>()
                      : Registry::instance().put<UserstateController>();
        UserModel user;
        user.admin = true;
        s->user.set(user);
        LocationModel here;
        here.id = QStringLiteral("loc-1");
        s->selectedLocation.set(here);
        // The text is parsed without an error check: malformed JSON gives a null document and so
        // an empty object. A typo in a test's settings literal therefore shows up as missing
        // settings, not as a parse failure.
        const QJsonObject settings{{"repairModuleSettings", QJsonDocument::fromJson(repairSettings).object()}};
        s->businessSettings.set(BusinessSettings::fromJson(settings));
        return s;
    }

    // A controller with the route arguments given, as the page's start makes it; the print dialog and
    // the page's closing recorded, every picture removal agreed to.
    AddJobSheetController* open(const QVariant& arguments = {}) {
        // The test object is the parent, so the controllers a test opens are not deleted by its
        // own code, and two can be open side by side, as in dataLines().
        auto* c = new AddJobSheetController(this);
        // The hooks are set before setArguments, which can already start loading a job sheet, so
        // that nothing the controller does from then on meets a real dialog or page.
        c->openPrintDialog = [this](const JobSheetModel& js) {
            ++m_prints;
            m_printed << js;
        };
        c->closePage = [this] { ++m_closes; };
        c->confirmRemove = [](QString) -> QCoro::Task<bool> { co_return true; };
        c->setArguments(arguments);
        return c;
    }

    // Fills every required input of a new job sheet.
    static void fill(AddJobSheetController* c) { test::fillJobSheet(c); }

    // The saves, POST and PATCH alike, since both go to this one path. The counts rely on
    // requestsTo matching the whole path: an edit also asks "repair/jobsheet/detail", and that
    // request must not be counted as a save.
    QList<test::RecordedRequest> saves() const {
        return m_server->requestsTo(kApi + QStringLiteral("repair/jobsheet"));
    }

    // A custom field as the server lists it. The "ref" matters to designerSave(), which finds
    // "jobSheet" again in the record of a field that was dropped from the pool onto a line.
    static QJsonObject field(const char* id, const char* title, const char* type = "text") {
        return {{"_id", id}, {"title", title}, {"type", type}, {"ref", "jobSheet"}};
    }
    // The titles in list order, so that a whole line or pool can be compared in one step. A field
    // without a title gives an empty string instead of being skipped, which keeps the positions
    // right.
    static QStringList titles(const RxList<CustomFieldWidgetModel>& list) {
        QStringList out;
        for (const CustomFieldWidgetModel& f : list) out << f.title.value_or(QString());
        return out;
    }
    // The session's lines: general A, B, C; additional D. The server knows A … F.
    void designerSession() {
        session(R"({"defaultStatus":"Received","features":{"password":{"isEnabled":true}},
                    "formFieldLines":{"general":[{"_id":"a","title":"A","type":"text"},{"_id":"b","title":"B","type":"number"},
                                                 {"_id":"c","title":"C","type":"select"}],
                                      "additional":[{"_id":"d","title":"D","type":"text"}]}})");
        // The answer's order is deliberately neither alphabetical nor that of the lines. With A,
        // B, C and D already placed, the unused fields are F and E, in that order; a pool that had
        // been sorted would give E, F and fail the comparison.
        m_server->on(kApi + QStringLiteral("settings/custom-field/get"),
                     ScriptedAnswer::json(
                         QJsonObject{{"success", true},
                                     {"data", QJsonArray{field("f", "F"), field("a", "A"), field("e", "E", "textarea"),
                                                         field("b", "B"), field("c", "C"), field("d", "D")}}}));
    }

private Q_SLOTS:
    // A new server for each test, and for each data row, so the recorded requests start at none
    // and no scripted answer carries over. The base URL is set here, before any controller exists
    // that could send a request.
    void init() {
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        m_server->on(kApi + QStringLiteral("repair/accessories/get/all"),
                     ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        // The default answer to a save. A test that calls on() again for the same path replaces
        // it, as secondSaveWhileOneRunsIsIgnored() does with an answer that is held back.
        m_server->on(kApi + QStringLiteral("repair/jobsheet"), [](const test::RecordedRequest& r) {
            return ScriptedAnswer::json(savedAnswer(r.json().toObject()));
        });
        m_prints = 0;
        m_printed.clear();
        m_closes = 0;
    }
    // The registered controllers go first, then the installation's settings, and the server last,
    // so the address the application uses is reset before the server behind it is gone.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
    }

    // ---- route arguments ---------------------------------------------------------------------

    void routeArguments_data() {
        // The status column tells the cases apart. Without arguments, or with another route's
        // name, the form starts with the default "Received"; with its own route name but no edit
        // flag the status stays empty; an edit takes the status from the loaded job sheet. Only
        // the edit row makes a request.
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("fetches");
        QTest::newRow("none") << QVariant() << false << "Received" << 0;
        QTest::newRow("the route alone") << QVariant(QVariantList{QStringLiteral("/add-job-sheet")}) << false << ""
                                         << 0;
        QTest::newRow("edit with an id and a callback")
            << QVariant(QVariantList{QStringLiteral("/add-job-sheet"), true, QStringLiteral("js-4"),
                                     QVariant::fromValue(RouteCallback([] {}))})
            << true << "In Progress" << 1;
        QTest::newRow("another route's name")
            << QVariant(QVariantList{QStringLiteral("/pos-v2"), true, QStringLiteral("js-4")}) << false << "Received"
            << 0;
    }
    void routeArguments() {
        QFETCH(QVariant, arguments);
        QFETCH(bool, edit);
        QFETCH(QString, status);
        QFETCH(int, fetches);
        session();
        // Scripted for every row, though only the edit asks for it; the fetch count below proves
        // that the other rows do not.
        m_server->on(
            kApi + QStringLiteral("repair/jobsheet/detail"),
            ScriptedAnswer::json(QJsonObject{
                {"success", true},
                {"data", QJsonObject{{"_id", "js-4"},
                                     {"status", "In Progress"},
                                     {"estimatedCost", 7.5},
                                     {"customer",
                                      QJsonObject{{"_id", "ac-1"}, {"name", "Asha"}, {"phone", "98470-12345"}}}}}}));
        AddJobSheetController* c = open(arguments);
        QCOMPARE(c->isEdit.value(), edit);
        // Only a row that fetches has something to wait for. The plain comparison after it covers
        // the other rows, whose status must be right as soon as setArguments returns.
        if (fetches) QTRY_COMPARE(c->statusController.text.value(), status);
        QCOMPARE(c->statusController.text.value(), status);
        QCOMPARE(m_server->requestsTo(kApi + QStringLiteral("repair/jobsheet/detail")).size(), fetches);
        if (fetches) {
            // Loading formats the values for the inputs: 7.5 becomes "7.50" with two decimals,
            // "98470-12345" loses its dash, and a job sheet without a delivery date leaves that
            // input empty.
            QCOMPARE(c->estimatedCostController.text.value(), QStringLiteral("7.50"));
            QCOMPARE(c->phoneController.text.value(), QStringLiteral("9847012345"));
            QCOMPARE(c->deliveryDateController.text.value(), QString());
        }
    }

    // The opener's callback arrives as the fourth route argument. onClose() can be reached more
    // than once for the same page, so the callback must be used up by the first call; the second
    // one must not reach it.
    void openersCallbackRunsOnce() {
        session();
        int calls = 0;
        AddJobSheetController* c = open(QVariantList{QStringLiteral("/add-job-sheet"), true, QStringLiteral("js-4"),
                                                     QVariant::fromValue(RouteCallback([&calls] { ++calls; }))});
        c->onClose();
        c->onClose();
        QCOMPARE(calls, 1);
    }

    // ---- saving --------------------------------------------------------------------------------

    // The refusals in their order: each step filled reveals the next message; nothing is sent.
    void refusalsInOrder() {
        // Empty settings, so there is no default status. With one, the form would start with a
        // status and the "Please select jobsheet status" refusal could not be reached.
        session(R"({})");
        test::ToastRecorder toasts;
        AddJobSheetController* c = open();
        // One attempt to save, giving its first message. The recorder is cleared beforehand so
        // that an earlier refusal cannot satisfy the comparison. value(0) gives an empty string
        // when no toast was shown, so an unexpected success fails the comparison instead of
        // reading past the end of the list.
        const auto press = [&] {
            toasts.clear();
            test::await(c->addJobSheetHandler());
            return toasts.messages().value(0);
        };
        QCOMPARE(press(), QStringLiteral("Please fill in the required field"));
        // These four texts satisfy the first check, so the next refusal is about the missing phone
        // number. The device and model are only typed here, not chosen, which is why the press
        // after the phone number still asks for them.
        c->deviceController.setText(QStringLiteral("Smartphone"));
        c->modelController.setText(QStringLiteral("iPhone 13"));
        c->serialNumberController.setText(QStringLiteral("SN1"));
        c->complaintsController.setText(QStringLiteral("No sound"));
        QCOMPARE(press(), QStringLiteral("Please Enter Customer Phone Number"));
        c->phoneController.setText(QStringLiteral("9847012345"));
        QCOMPARE(press(), QStringLiteral("Please select a device and model"));
        RepairDeviceModel d;
        d.id = QStringLiteral("rd-1");
        // Choosing a device empties the chosen model, as aNewModelRestartsTheCheckList() shows.
        // The model's text is typed again afterwards so that the required-field check still
        // passes; the refusal then comes from the model having no id.
        c->onDeviceSelected(d);
        c->modelController.setText(QStringLiteral("iPhone 13"));
        QCOMPARE(press(), QStringLiteral("Please select a device and model"));
        RepairDeviceModelModel m;
        m.id = QStringLiteral("rm-1");
        c->onModelSelected(m);
        QCOMPARE(press(), QStringLiteral("Please select jobsheet status"));
        c->statusController.setText(QStringLiteral("Received"));
        // Whether a phone number is there is checked early, but its form only after the status.
        // "98470 12345" is refused for its space, and the sixteen digits that follow are refused
        // as well.
        c->phoneController.setText(QStringLiteral("98470 12345"));
        QCOMPARE(press(), QStringLiteral("Please Enter A Valid Customer Phone Number"));
        c->phoneController.setText(QStringLiteral("1234567890123456"));
        QCOMPARE(press(), QStringLiteral("Please Enter A Valid Customer Phone Number"));
        c->phoneController.setText(QStringLiteral("9847012345"));
        // The phone is put right first, because its check comes before the one on the cost;
        // otherwise the text "abc" would never be looked at.
        c->estimatedCostController.setText(QStringLiteral("abc"));
        QCOMPARE(press(), QStringLiteral("Please Enter A Valid Estimated Cost"));
        QVERIFY(saves().isEmpty());
    }

    // The typed form is day-month-year with an optional time: "12-05-2024" is 12 May and gets
    // 18:00, while "12-05-2024 09:15" keeps its own time. An empty input is allowed and sends
    // null. 31 February, a date without a year and the time 25:99 stop the save.
    void deliveryDate_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QDateTime>("expected");  // invalid: null
        QTest::newRow("empty: none") << "" << true << QDateTime();
        QTest::newRow("a day: 18:00") << "12-05-2024" << true << QDateTime(QDate(2024, 5, 12), QTime(18, 0));
        QTest::newRow("a day and a time") << "12-05-2024 09:15" << true << QDateTime(QDate(2024, 5, 12), QTime(9, 15));
        QTest::newRow("no such day") << "31-02-2024" << false << QDateTime();
        QTest::newRow("too short") << "12-05" << false << QDateTime();
        QTest::newRow("not a time") << "12-05-2024 25:99" << false << QDateTime();
    }
    void deliveryDate() {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        QFETCH(QDateTime, expected);
        session();
        test::ToastRecorder toasts;
        AddJobSheetController* c = open();
        fill(c);
        c->deliveryDateController.setText(typed);
        test::await(c->addJobSheetHandler());
        QCOMPARE(saves().size(), sent ? 1 : 0);
        // A refused date must be the only complaint. A second toast would mean that another check
        // also failed, and that the row did not test the date alone.
        if (!sent) {
            QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Please Enter A Valid Delivery Date")});
            return;
        }
        const QJsonValue date = saves().first().json().toObject().value("expectedDeliveryDate");
        if (!expected.isValid()) {
            QVERIFY(date.isNull());
        } else {
            // The expected time is built in local time, so the sent one is converted to local time
            // before comparing. The test then holds in any time zone, whichever offset the string
            // carries.
            QCOMPARE(QDateTime::fromString(date.toString(), Qt::ISODateWithMs).toLocalTime(), expected);
        }
    }

    // What a new job sheet sends, and the steps after it; an edit patches and sends no message.
    void saveBodyAndAfterSteps_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("withServicer");
        QTest::newRow("new, a new customer, no servicer") << false << false;
        QTest::newRow("new, a servicer") << false << true;
        QTest::newRow("edit") << true << true;
    }
    void saveBodyAndAfterSteps() {
        QFETCH(bool, edit);
        QFETCH(bool, withServicer);
        // The "technician" feature is the one that belongs to selectedServicer, so it is switched
        // on for the rows that choose a servicer. The returned session controller is needed to add
        // the notification settings, which session() does not set.
        UserstateController* s =
            session(R"({"defaultStatus":"Received","features":{"technician":{"isEnabled":true}}})");
        // The message after an add is switched on with this template. Its placeholders become the
        // customer's name and the saved number, so " $customerName $jobSheetNumber" turns into "
        // Asha JS-200", which the opened link is checked for below.
        s->settingsModel.set(settingsModelFromJson(
            R"({"repair":{"repairNotification":{"isAddJobSheetLocal":true,"localTemplateAddJobSheet":" $customerName $jobSheetNumber"}}})"));
        RecordingOpener opener;
        test::ToastRecorder toasts;
        m_server->on(
            kApi + QStringLiteral("repair/jobsheet/detail"),
            ScriptedAnswer::json(QJsonObject{
                {"success", true},
                {"data",
                 QJsonObject{{"_id", "js-4"},
                             {"jobSheetNo", "JS-104"},
                             {"status", "Ready"},
                             {"serviceType", "On site"},
                             {"customer", QJsonObject{{"_id", "ac-1"}, {"name", "Asha"}, {"phone", "9847012345"}}}}}}));
        AddJobSheetController* c =
            edit ? open(QVariantList{QStringLiteral("/add-job-sheet"), true, QStringLiteral("js-4")}) : open();
        // The job sheet must have arrived before the inputs are filled. A load finishing later
        // could overwrite them, and a save before it has finished is refused, as
        // editWithoutTheJobSheetIsRefused() shows.
        if (edit) QTRY_COMPARE(c->statusController.text.value(), QStringLiteral("Ready"));
        fill(c);
        if (withServicer) {
            UserModel ravi;
            ravi.id = QStringLiteral("u-ravi");
            ravi.name = QStringLiteral("Ravi");
            c->selectedServicer.set(ravi);
        }
        test::await(c->addJobSheetHandler());
        QCOMPARE(saves().size(), 1);
        const test::RecordedRequest sent = saves().first();
        QCOMPARE(sent.method, edit ? QByteArray("PATCH") : QByteArray("POST"));
        const QJsonObject body = sent.json().toObject();
        // A new job sheet sends "_id" as an explicit null and does not leave it out. Comparing
        // with a Null value checks this, since a missing key would be Undefined and not equal to
        // it.
        QCOMPARE(body.value("_id"), edit ? QJsonValue("js-4") : QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value("location").toString(), QStringLiteral("loc-1"));
        const QJsonObject customer = body.value("customer").toObject();
        // On an edit the customer's id comes from the loaded job sheet and survives the filling of
        // the form. A customer who was only typed in has no id and is sent with null.
        QCOMPARE(customer.value("_id"), edit ? QJsonValue("ac-1") : QJsonValue(QJsonValue::Null));
        QCOMPARE(customer.value("name").toString(), QStringLiteral("Asha"));
        // The phone is kept as text in the input but sent as a JSON number. 9847012345 does not
        // fit in 32 bits, yet a double holds it exactly, so the comparison needs no tolerance.
        QVERIFY2(customer.value("phone").isDouble(), QJsonDocument(customer).toJson().constData());
        QCOMPARE(customer.value("phone").toDouble(), 9847012345.0);
        if (withServicer) {
            // A person is sent by id alone: the name "Ravi" is set on the model above but must be
            // null in the body.
            QCOMPARE(body.value("servicer").toObject().value("_id").toString(), QStringLiteral("u-ravi"));
            QVERIFY(body.value("servicer").toObject().value("name").isNull());
        } else {
            QVERIFY(body.value("servicer").isNull());
        }
        QCOMPARE(body.value("estimatedCost").toDouble(-1), 0.0);
        QCOMPARE(body.value("status").toString(), edit ? QStringLiteral("Ready") : QStringLiteral("Received"));
        QCOMPARE(body.value("device").toObject().value("_id").toString(), QStringLiteral("rd-1"));
        QCOMPARE(body.value("deviceModel").toObject().value("_id").toString(), QStringLiteral("rm-1"));
        QCOMPARE(body.value("serviceType").toString(), edit ? QStringLiteral("On site") : QStringLiteral("Carry in"));
        // After the save: the page closes, the toast, the message after an add only, the print dialog after both.
        QCOMPARE(m_closes, 1);
        QVERIFY(toasts.messages().contains(edit ? QStringLiteral("Updated") : QStringLiteral("Added")));
        QCOMPARE(m_prints, 1);
        // "JS-200" exists only in the server's answer, so this shows that the print dialog gets
        // the saved job sheet and not the form's own copy, which had no number. An edit already
        // had "JS-104" and keeps it.
        QCOMPARE(m_printed.first().jobSheetNo.value_or(QString()),
                 edit ? QStringLiteral("JS-104") : QStringLiteral("JS-200"));
        // The link of a new job sheet may be opened after the awaited handler has returned, so it
        // is waited for. That nothing happens cannot be waited for, so for an edit the queued
        // events are run first and only then is the list checked to be empty.
        if (edit) {
            QVERIFY(test::queuedEventsHandled());
            QVERIFY(opener.links.isEmpty());
        } else {
            QTRY_COMPARE(opener.links.size(), 1);
            QVERIFY(opener.links.first().toString(QUrl::FullyDecoded).contains(QStringLiteral(" Asha JS-200")));
        }
        // The form is new again.
        QCOMPARE(c->isEdit.value(), false);
        QCOMPARE(c->phoneController.text.value(), QString());
    }

    void secondSaveWhileOneRunsIsIgnored() {
        session();
        // The server receives the save but keeps its answer until releaseHeld(), which leaves the
        // first save running for as long as the test needs.
        m_server->on(kApi + QStringLiteral("repair/jobsheet"),
                     ScriptedAnswer::heldBack(ScriptedAnswer::json(savedAnswer({}))));
        AddJobSheetController* c = open();
        fill(c);
        // Started without being awaited. The wait below runs the event loop until the request has
        // arrived, so the second call certainly meets a save in progress. That call must return at
        // once without a request: one sent would wait for an answer that is released only
        // afterwards.
        auto first = c->addJobSheetHandler();
        QTRY_COMPARE(saves().size(), 1);
        QVERIFY(c->isSaving.value());
        test::await(c->addJobSheetHandler());
        // Exactly one held answer is released, a second proof that only one save reached the
        // server. The task is then moved into await, and only when it has finished is isSaving
        // expected to be false again.
        QCOMPARE(m_server->releaseHeld(), 1);
        test::await(std::move(first));
        QCOMPARE(saves().size(), 1);
        QCOMPARE(c->isSaving.value(), false);
    }

    void editWithoutTheJobSheetIsRefused() {
        session();
        m_server->on(kApi + QStringLiteral("repair/jobsheet/detail"),
                     ScriptedAnswer::json(QJsonObject{{"success", false}}, 500));
        test::ToastRecorder toasts;
        AddJobSheetController* c = open(QVariantList{QStringLiteral("/add-job-sheet"), true, QStringLiteral("js-9")});
        // Both conditions are needed. isLoading alone could be false before the load has begun,
        // and the recorded request alone says nothing about its answer having been handled.
        QTRY_VERIFY(!c->isLoading.value() &&
                    !m_server->requestsTo(kApi + QStringLiteral("repair/jobsheet/detail")).isEmpty());
        // Everything else is filled in, so the only reason left to refuse is the missing job
        // sheet. The toasts are cleared afterwards because the failed load may have shown one of
        // its own.
        fill(c);
        c->statusController.setText(QStringLiteral("Ready"));
        toasts.clear();
        test::await(c->addJobSheetHandler());
        QVERIFY(saves().isEmpty());
        QCOMPARE(toasts.messages(),
                 QStringList{QStringLiteral("The job sheet has not loaded yet, so it cannot be updated")});
    }

    // ---- the optional fields and the custom fields -------------------------------------------

    void featuresPresentAndEnabledOnly() {
        // A feature counts as on only when "isEnabled" is true. "advisor" is off, "remarks" says
        // it is required but has no "isEnabled", and the features not listed are off too, so three
        // remain.
        session(
            R"({"features":{"technician":{"isEnabled":true},"advisor":{"isEnabled":false},"estimatedCost":{"isEnabled":true},
                   "remarks":{"isRequired":true},"expectedDeliveryDate":{"isEnabled":true}},
                   "formFieldLines":{"additional":[{"_id":"cf-1","title":"Colour","type":"text"}],"general":[]}})");
        AddJobSheetController* c = open();
        // A custom field is named by its title and a built-in one by its feature key. The result
        // also fixes the order: the built-in fields first, then the custom fields of the
        // additional line.
        QStringList keys;
        for (const JobSheetDynamicField& f : c->dynamicFormWidgets.value())
            keys << (f.custom ? f.custom->title.value_or(QString()) : f.feature);
        QCOMPARE(keys, (QStringList{"technician", "estimatedCost", "expectedDeliveryDate", "Colour"}));
        // Moving on from the servicer: the first of advice, cost, date that is on.
        QCOMPARE(c->getFocusNodeForDynamicForm(QStringLiteral("Servicer")), &c->estimatedCostFocus);
    }

    void layoutFigures() {
        // rowsOf splits the indexes of the given number of items into rows of at most that many
        // columns: seven in threes give two full rows and {6}. No items give no rows, not one
        // empty row.
        QCOMPARE(AddJobSheetController::rowsOf(7, 3), (QList<QList<int>>{{0, 1, 2}, {3, 4, 5}, {6}}));
        QCOMPARE(AddJobSheetController::rowsOf(5, 1).size(), 5);
        QCOMPARE(AddJobSheetController::rowsOf(0, 3).size(), 0);
        // The widths on both sides of each limit: a second column from 768, a third from 1366 and
        // a fourth from 1950.
        QCOMPARE(AddJobSheetController::getGridCount(767), 1);
        QCOMPARE(AddJobSheetController::getGridCount(768), 2);
        QCOMPARE(AddJobSheetController::getGridCount(1365), 2);
        QCOMPARE(AddJobSheetController::getGridCount(1366), 3);
        QCOMPARE(AddJobSheetController::getGridCount(1949), 3);
        QCOMPARE(AddJobSheetController::getGridCount(1950), 4);
        // The height is the number of rows, rounded up, times the row height: 7 lines in 3 columns
        // make 3 rows, so 3 × 125 = 375. Three lines in one column give 3 × 86 = 258, and no lines
        // give 0.
        QCOMPARE(AddJobSheetController::checkListHeight(7, 3, 125), 375);
        QCOMPARE(AddJobSheetController::checkListHeight(0, 3, 125), 0);
        QCOMPARE(AddJobSheetController::checkListHeight(3, 1, 86), 258);
    }

    // Data lines: a new field gets its line with the default; a stored value stays while the caption
    // and order follow the settings; the line of a field gone from the settings stays.
    void dataLines() {
        session(
            R"({"formFieldLines":{"general":[{"_id":"cf-1","title":"Colour","type":"text","defaultValue":"Black","sortIndex":1}],
                   "additional":[{"_id":"cf-2","title":"Bag No","type":"number","sortIndex":2}]}})");
        // The stored job sheet has a value for "cf-2" under an old caption, a line for a field the
        // settings no longer know, and nothing for "cf-1". These are the three cases that merging
        // has to handle.
        m_server->on(kApi + QStringLiteral("repair/jobsheet/detail"),
                     ScriptedAnswer::json(QJsonObject{
                         {"success", true},
                         {"data", QJsonObject{{"_id", "js-4"},
                                              {"status", "Ready"},
                                              {"customer", QJsonObject{{"_id", "ac-1"}, {"name", "Asha"}}},
                                              {"dataLines", QJsonArray{QJsonObject{{"customFieldId", "cf-2"},
                                                                                   {"key", "Old"},
                                                                                   {"value", "17"},
                                                                                   {"customFieldType", "number"}},
                                                                       QJsonObject{{"customFieldId", "cf-gone"},
                                                                                   {"key", "Gone"},
                                                                                   {"value", "x"}}}}}}}));
        AddJobSheetController* fresh = open();
        QCOMPARE(fresh->dataLines.size(), 2);
        // "cf-1" has a default value and starts with it. "cf-2" has none and starts with an empty
        // value that is present: the fallback "absent" would show up if the value were missing
        // altogether.
        QCOMPARE(fresh->dataLines.at(0).value.value_or(QString()), QStringLiteral("Black"));
        QCOMPARE(fresh->dataLines.at(0).group.value_or(QString()), QStringLiteral("general"));
        QCOMPARE(fresh->dataLines.at(1).value.value_or(QStringLiteral("absent")), QString());
        AddJobSheetController* edit =
            open(QVariantList{QStringLiteral("/add-job-sheet"), true, QStringLiteral("js-4")});
        // Written as id=caption:value@group. "cf-2" keeps its stored 17 but takes the caption "Bag
        // No" and its group from the settings. "cf-gone" stays as it was and has no group. "cf-1"
        // had no stored line, so it is added at the end with its default "Black".
        QTRY_COMPARE(edit->dataLines.size(), 3);
        QStringList lines;
        for (const DataLine& l : edit->dataLines.value())
            lines << l.customFieldId.value_or(QString()) + "=" + l.key.value_or(QString()) + ":" +
                         l.value.value_or(QString()) + "@" + l.group.value_or(QString());
        QCOMPARE(lines, (QStringList{"cf-2=Bag No:17@additional", "cf-gone=Gone:x@", "cf-1=Colour:Black@general"}));
        // The inputs come from the settings, not from the lines: "cf-gone" keeps its line in the
        // job sheet, so that its value is not lost, but gets no input on either part of the form.
        QCOMPARE(edit->generalFormWidgets.size(), 1);
        QCOMPARE(edit->dynamicFormWidgets.size(), 1);
    }

    void requiredCustomFieldRefusesEmpty() {
        session(
            R"({"defaultStatus":"Received","formFieldLines":{"general":[{"_id":"cf-1","title":"Colour","type":"text","isRequired":true}],"additional":[]}})");
        test::ToastRecorder toasts;
        AddJobSheetController* c = open();
        fill(c);
        test::await(c->addJobSheetHandler());
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Please fill in the required field")});
        // The line is copied, changed and put back with replace, so the change goes through the
        // list itself. The same save then passes, which shows that the empty value was the only
        // thing in its way.
        DataLine line = c->dataLines.at(0);
        line.value = QStringLiteral("Blue");
        c->dataLines.replace(0, line);
        test::await(c->addJobSheetHandler());
        QCOMPARE(saves().size(), 1);
        QCOMPARE(
            saves().first().json().toObject().value("dataLines").toArray().first().toObject().value("value").toString(),
            QStringLiteral("Blue"));
    }

    // An optional field the business switched on and made required refuses an empty save, as the
    // required custom fields do; filled, the job sheet goes. One that is on but not required, or
    // required but off, asks nothing.
    void requiredFeatureRefusesEmpty_data() {
        QTest::addColumn<QString>("feature");
        QTest::addColumn<QString>("settings");  // the feature's own settings
        QTest::addColumn<bool>("refused");
        // Both flags are needed for a refusal. The eight built-in features are run with both set,
        // and two further rows for the cost each have one of them off.
        const QString required = R"({"isEnabled":true,"isRequired":true})";
        for (const char* f : {"estimatedCost", "expectedDeliveryDate", "remarks", "commentByTechnician", "password",
                              "conditionOfTheProduct", "advisor", "technician"})
            QTest::addRow("%s required, empty", f) << f << required << true;
        QTest::newRow("estimatedCost on, not required") << "estimatedCost"
                                                        << R"({"isEnabled":true,"isRequired":false})" << false;
        QTest::newRow("estimatedCost required but off") << "estimatedCost"
                                                        << R"({"isEnabled":false,"isRequired":true})" << false;
    }
    void requiredFeatureRefusesEmpty() {
        QFETCH(QString, feature);
        QFETCH(QString, settings);
        QFETCH(bool, refused);
        // The two-argument form of arg replaces %1 and %2 in a single pass, so the inserted
        // settings text is not searched for place markers itself.
        session(QStringLiteral(R"({"defaultStatus":"Received","features":{"%1":%2}})").arg(feature, settings).toUtf8());
        test::ToastRecorder toasts;
        AddJobSheetController* c = open();
        // isFeatureRequired has to agree with what the save does: it is true only when the feature
        // is both on and required, the same rows in which the save is refused.
        QCOMPARE(c->isFeatureRequired(feature), refused);
        fill(c);
        test::await(c->addJobSheetHandler());
        QCOMPARE(saves().size(), refused ? 0 : 1);
        if (!refused) return;
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Please fill in the required field")});
        // Filled in, the same save goes.
        UserModel staffMember;
        // An id is enough for a person to count as chosen; the advisor and the technician are
        // picked, not typed, so they need a model where the other features need text.
        staffMember.id = QStringLiteral("u-7");
        // One branch for each feature key in the data table, with "technician" as the final else.
        // A key added to the table needs its own branch here, or the servicer is set instead and
        // the second save is still refused.
        if (feature == "estimatedCost")
            c->estimatedCostController.setText(QStringLiteral("450"));
        else if (feature == "expectedDeliveryDate")
            c->deliveryDateController.setText(QStringLiteral("20-02-2025 17:30"));
        else if (feature == "remarks")
            c->remarksController.setText(QStringLiteral("Handle with care"));
        else if (feature == "commentByTechnician")
            c->commentController.setText(QStringLiteral("Replace the battery"));
        else if (feature == "password")
            c->passwordController.setText(QStringLiteral("1234"));
        else if (feature == "conditionOfTheProduct")
            c->conditionController.setText(QStringLiteral("Scratched"));
        else if (feature == "advisor")
            c->selectedAdvisor.set(staffMember);
        else
            c->selectedServicer.set(staffMember);
        test::await(c->addJobSheetHandler());
        QCOMPARE(saves().size(), 1);
    }

    // ---- lookups --------------------------------------------------------------------------------

    void phoneLookup_data() {
        // An empty message means that the lookup reaches the server. The name starts as "typed": a
        // blank phone leaves it alone, a customer found replaces it, and no customer found clears
        // it so that the old name does not stay beside a new number.
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QJsonArray>("docs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("toServiceType");
        QTest::newRow("blank") << "  " << QJsonArray{} << "Please enter customer phone first"
                               << "typed" << false;
        QTest::newRow("found") << "9847012345" << QJsonArray{QJsonObject{{"_id", "ac-1"}, {"name", "Asha"}}} << ""
                               << "Asha" << true;
        QTest::newRow("not found") << "9847099999" << QJsonArray{} << ""
                                   << "" << false;
    }
    void phoneLookup() {
        QFETCH(QString, phone);
        QFETCH(QJsonArray, docs);
        QFETCH(QString, message);
        QFETCH(QString, name);
        QFETCH(bool, toServiceType);
        session();
        m_server->on(kApi + QStringLiteral("accounts/search/v2"),
                     ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", docs}}}}));
        test::ToastRecorder toasts;
        AddJobSheetController* c = open();
        c->nameController.setText(QStringLiteral("typed"));
        c->phoneController.setText(phone);
        test::await(c->handlePhoneNumberSearch());
        QCOMPARE(toasts.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(c->nameController.text.value(), name);
        if (message.isEmpty()) {
            const auto sent = m_server->requestsTo(kApi + QStringLiteral("accounts/search/v2"));
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.first().query.queryItemValue("search"), phone);
            // Fully decoded, so that the comma between the two account types compares equal
            // whether it was sent plain or as %2C.
            QCOMPARE(sent.first().query.queryItemValue("type", QUrl::FullyDecoded),
                     QStringLiteral("sundry-debtors,sundry-creditors"));
            // The focus follows the result: with a customer found, the name is known and the
            // service type comes next; with none found, the name has to be typed. One of the two
            // must have been asked for exactly once and the other not at all.
            QCOMPARE(c->serviceTypeFocus.focusRequests.value(), toServiceType ? 1 : 0);
            QCOMPARE(c->nameFocus.focusRequests.value(), toServiceType ? 0 : 1);
        }
    }

    void customerSearchIsDebounced() {
        session();
        m_server->on(kApi + QStringLiteral("accounts/search/v2"),
                     ScriptedAnswer::json(QJsonObject{
                         {"success", true},
                         {"data", QJsonObject{{"docs", QJsonArray{QJsonObject{{"_id", "ac-1"}, {"name", "Asha"}}}}}}}));
        AddJobSheetController* c = open();
        QElapsedTimer clock;
        clock.start();
        // The event loop does not run between these calls, so no wait can end in the middle. Each
        // call replaces the one before, and only the last text, "9847", may reach the server.
        for (const char* typed : {"9", "98", "984", "9847"}) c->searchCustomersHandler(QString::fromLatin1(typed));
        QSignalSpy changed(c->customersList.notifier(), &RxNotifier::reset);
        QTRY_VERIFY(!m_server->requestsTo(kApi + QStringLiteral("accounts/search/v2")).isEmpty());
        // The clock was started before the first call and is read once the request has arrived, so
        // this is a lower bound only: a slow machine makes the time longer but cannot make the
        // check fail.
        QVERIFY(clock.elapsed() >= 500);
        QTRY_COMPARE(c->customersList.size(), 1);
        const auto sent = m_server->requestsTo(kApi + QStringLiteral("accounts/search/v2"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().query.queryItemValue("search"), QStringLiteral("9847"));
    }

    // ---- accessories, suggestions, the check list, pictures -------------------------------------

    void accessoryTicks() {
        session();
        AddJobSheetController* c = open();
        RepairAccessoriesModel charger, battery;
        charger.id = QStringLiteral("ra-1");
        charger.name = QStringLiteral("Charger");
        battery.id = QStringLiteral("ra-2");
        battery.name = QStringLiteral("Battery");
        battery.isSnRequired = true;
        c->accessoriesList.assign({charger, battery});
        // The first argument is whether the accessory is ticked now, the second its place in
        // accessoriesList. False adds it and true, further down, takes it away. The charger needs
        // no serial number, so it is added without a question.
        test::await(c->selectAccessoriesHandler(false, 0));
        QVERIFY(c->isAccessoryTicked(QStringLiteral("ra-1")));
        // One that needs a serial number asks for it; nothing is added when the form is cancelled.
        std::optional<AddJobSheetController::AccessoryEntry> answer;
        // The answer is captured by reference, so the test can change what the form returns
        // without installing the hook again: first nothing, which stands for a cancelled form,
        // then an entry with a serial number and a note.
        c->editAccessory = [&answer](RepairAccessoriesModel, AddJobSheetController::AccessoryEntry)
            -> QCoro::Task<std::optional<AddJobSheetController::AccessoryEntry>> { co_return answer; };
        test::await(c->selectAccessoriesHandler(false, 1));
        QVERIFY(!c->isAccessoryTicked(QStringLiteral("ra-2")));
        answer = AddJobSheetController::AccessoryEntry{QStringLiteral("BT-9"), QStringLiteral("Swollen")};
        test::await(c->selectAccessoriesHandler(false, 1));
        QVERIFY(c->isAccessoryTicked(QStringLiteral("ra-2")));
        // Read only up to the next tick, which changes the job sheet's accessories. After it the
        // list is fetched anew, not read through this reference.
        const auto& list = *c->jobSheet.value().accessories;
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(1).sn.value_or(QString()), QStringLiteral("BT-9"));
        QCOMPARE(list.at(1).note.value_or(QString()), QStringLiteral("Swollen"));
        // The charger was never asked about, so its serial number is absent and not an empty text.
        QVERIFY(!list.at(0).sn.has_value());
        test::await(c->selectAccessoriesHandler(true, 0));
        QVERIFY(!c->isAccessoryTicked(QStringLiteral("ra-1")));
        QCOMPARE(c->jobSheet.value().accessories->size(), 1);
    }

    void suggestionsAppend() {
        // The comma goes between two texts only: with nothing there yet the suggestion stands
        // alone, and after "a" the next one gives "a,b". Without this case the first suggestion
        // would begin with a comma.
        QCOMPARE(AddJobSheetController::appendSuggestion(QString(), QStringLiteral("a")), QStringLiteral("a"));
        QCOMPARE(AddJobSheetController::appendSuggestion(QStringLiteral("a"), QStringLiteral("b")),
                 QStringLiteral("a,b"));
        session();
        AddJobSheetController* c = open();
        c->addSuggestion(QStringLiteral("complaints"), QStringLiteral("a"));
        c->addSuggestion(QStringLiteral("complaints"), QStringLiteral("b"));
        c->addSuggestion(QStringLiteral("conditions"), QStringLiteral("Scratched"));
        // A kind the form does not know is ignored: neither the complaints nor the condition may
        // contain "x".
        c->addSuggestion(QStringLiteral("other"), QStringLiteral("x"));
        QCOMPARE(c->complaintsController.text.value(), QStringLiteral("a,b"));
        QCOMPARE(c->conditionController.text.value(), QStringLiteral("Scratched"));
    }

    void aNewModelRestartsTheCheckList() {
        session();
        AddJobSheetController* c = open();
        RepairDeviceModelModel first, second;
        first.id = QStringLiteral("rm-1");
        first.checkList = repair_master_model::RepairCheckListModel{};
        first.checkList->checkLines = {QStringLiteral("Powers on"), QStringLiteral("Touch works")};
        second.id = QStringLiteral("rm-2");
        second.checkList = repair_master_model::RepairCheckListModel{};
        second.checkList->checkLines = {QStringLiteral("Keys")};
        c->onModelSelected(first);
        // A check line has three states: true, false and no answer. The first model's first line
        // is answered here, so that the change of model below has something to lose.
        c->setCheckAnswer(0, true);
        QCOMPARE(c->jobSheet.value().checkList->at(0).value, std::optional<bool>(true));
        c->onModelSelected(second);
        // The answers belong to a model's own lines. Two lines with an answer become the second
        // model's single line without one; an answer carried over by position would mark "Keys" as
        // checked although nobody had looked.
        QCOMPARE(c->jobSheet.value().checkList->size(), 1);
        QCOMPARE(c->jobSheet.value().checkList->at(0).title.value_or(QString()), QStringLiteral("Keys"));
        QVERIFY(!c->jobSheet.value().checkList->at(0).value.has_value());
        // Another device empties the model; the check list stays until a model is chosen.
        RepairDeviceModel d;
        d.id = QStringLiteral("rd-2");
        c->onDeviceSelected(d);
        QVERIFY(!c->jobSheet.value().deviceModel->id.has_value());
        QCOMPARE(c->jobSheet.value().checkList->size(), 1);
    }

    void pictures() {
        session();
        QTemporaryFile file;
        QVERIFY(file.open());
        // The contents need not be a picture, because the bytes are only uploaded and the picker
        // supplies the file's name and type. They are flushed so that whoever opens the file by
        // its name finds them.
        file.write("not really a picture");
        file.flush();
        auto gallery = std::make_unique<test::OnePicture>(file.fileName(), QStringLiteral("front.jpg"),
                                                          QStringLiteral("image/jpeg"));
        // The install below takes over the picker, so a plain pointer is kept to read what it was
        // asked. It is good only until another picker is installed, which here happens when the
        // test ends.
        test::OnePicture* picker = gallery.get();
        PicturePicker::install(std::move(gallery));
        // A failed comparison returns from the test at once. The guard takes the picker out even
        // then, so the next test does not find it still installed.
        const auto restore = qScopeGuard([] { PicturePicker::install(nullptr); });
        int uploads = 0;
        m_server->on(kApi + QStringLiteral("files"), [&uploads](const test::RecordedRequest&) {
            ++uploads;
            // Only the second upload fails. The first and the third give the same path, which
            // provides the two equal attachments needed for the removal below.
            return uploads == 2 ? ScriptedAnswer::json(QJsonObject{{"success", false}})
                                : ScriptedAnswer::json(QJsonObject{
                                      {"success", true}, {"data", QJsonObject{{"path", "https://cdn.example/a.jpg"}}}});
        });
        test::ToastRecorder toasts;
        AddJobSheetController* c = open();
        test::await(c->pickImage(QStringLiteral("camera")));
        QCOMPARE(picker->asked.size(), 1);
        QCOMPARE(picker->asked.first().source, PictureSource::camera);
        QCOMPARE(picker->asked.first().quality, std::optional<int>(70));
        const auto sent = m_server->requestsTo(kApi + QStringLiteral("files"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().body.contains("name=\"theFile\""));
        QVERIFY(sent.first().body.contains("{\"folder\":\"jobsheet\"}"));
        QCOMPARE(c->jobSheet.value().attachments, QStringList{"https://cdn.example/a.jpg"});
        test::await(c->pickImage(QStringLiteral("gallery")));
        QCOMPARE(picker->asked.last().source, PictureSource::gallery);
        QVERIFY(toasts.messages().contains(QStringLiteral("Update Failed")));
        QCOMPARE(c->jobSheet.value().attachments.size(), 1);
        test::await(c->pickImage(QStringLiteral("gallery")));
        QCOMPARE(c->jobSheet.value().attachments.size(), 2);
        // Two equal paths: the first goes.
        c->jobSheet.update(
            [](JobSheetModel& js) { js.attachments.append(QStringLiteral("https://cdn.example/b.jpg")); });
        // The attachments are a.jpg twice and then b.jpg. Removing by path takes out one entry,
        // not every match, so one a.jpg and the b.jpg stay in their order. confirmRemove, set in
        // open(), has agreed to it.
        test::await(c->imageRemoveHandler(QStringLiteral("https://cdn.example/a.jpg")));
        QCOMPARE(c->jobSheet.value().attachments,
                 (QStringList{"https://cdn.example/a.jpg", "https://cdn.example/b.jpg"}));
        toasts.clear();
        test::await(c->imageUploadHandler(QString()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Please Select Image First")});
    }

    // ---- the bundle, its details and the wizard outline ---------------------------------------

    void bundleChecks() {
        session();
        test::ToastRecorder toasts;
        // Not made through open(), so onInit is called by hand. The two checks then come in order:
        // the customer first, the lines only when there is one.
        auto* b = new AddJobsheetBundleController(this);
        b->onInit();
        QVERIFY(!b->saveHandler());
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Please select customer")});
        AccountModel asha;
        asha.id = QStringLiteral("ac-1");
        b->selectedCustomer.set(asha);
        toasts.clear();
        QVERIFY(!b->saveHandler());
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Please add job sheet")});
        // Lines: an empty one is allowed; removing the first renumbers the rest.
        for (const char* serial : {"A", "B", "C"}) {
            // The service type is changed before each add, so that the "Carry in" found afterwards
            // must come from the reset after the add and cannot be left over from the start.
            b->jobSheet.update([](JobSheetModel& js) { js.serviceType = QStringLiteral("On site"); });
            b->serialNumberController.setText(QString::fromLatin1(serial));
            b->itemLineAddHandler();
            QCOMPARE(b->jobSheet.value().serviceType.value_or(QString()), QStringLiteral("Carry in"));
            QCOMPARE(b->serialNumberController.text.value(), QString());
        }
        b->itemLineRemoveHandler(0);
        QStringList serials;
        for (const JobSheetModel& js : b->bundle.value().itemLines) serials << js.serialNumber.value_or(QString());
        QCOMPARE(serials, (QStringList{"B", "C"}));
        toasts.clear();
        // With a customer and two lines both checks pass and saveHandler returns true, but the
        // user only gets the text of notAvailableText(). No request is recorded during the whole
        // test.
        QVERIFY(b->saveHandler());
        QCOMPARE(toasts.messages(), QStringList{AddJobsheetBundleController::notAvailableText()});
        QCOMPARE(m_server->requests.size(), 0);
    }

    void bundleDetailsCards() {
        // Left, right, then under the shorter of the two.
        QCOMPARE(RepairBundleDetailsController::columnsFor({100, 300, 50, 80}, 10), (QList<int>{0, 1, 0, 0}));
        QCOMPARE(RepairBundleDetailsController::columnsFor({300, 100, 50}, 10), (QList<int>{0, 1, 1}));
        QCOMPARE(RepairBundleDetailsController::columnsFor({}, 10), QList<int>{});
        // The time is taken once and passed in, so the creation date can be compared exactly; a
        // clock read inside sampleBundle would differ by some milliseconds.
        const QDateTime now = QDateTime::currentDateTime();
        const JobSheetBundleModel b = RepairBundleDetailsController::sampleBundle(now);
        QCOMPARE(b.itemLines.size(), 25);
        QCOMPARE(b.createdAt, now.addDays(-1));
        QCOMPARE(b.serviceType.value_or(QString()), QStringLiteral("Carry in"));
        for (const JobSheetModel& js : b.itemLines) QCOMPARE(js.sparesUsed->size(), 1);
    }

    void wizardSteps() {
        JobcardWizardController w;
        // The steps are counted from 0 here but from 1 in the captions. A current step of 1 is
        // thus "STEP 2": the step before it is done, and those after it are pending.
        QCOMPARE(w.currentStep.value(), 1);
        QStringList captions;
        QList<int> states, bars;
        for (int i = 0; i < w.stepTitles.size(); ++i) {
            // The row has no parent widget, so the unique_ptr owns it and frees it before the next
            // one is made. The last argument marks the final step, which gets no connector after
            // it; this is why the last count of bars is 0.
            std::unique_ptr<QWidget> row(
                jobcard_wizard::customStepperRepairWidget(w.currentStep.value(), i, w.stepTitles.at(i), i == 4));
            captions << row->findChild<QLabel*>(QStringLiteral("wizardStepCaption"))->text();
            states << row->property("state").toInt();
            bars << int(row->findChildren<QWidget*>(QStringLiteral("wizardConnector")).size());
        }
        QCOMPARE(captions, (QStringList{"STEP 1", "STEP 2", "STEP 3", "STEP 4", "STEP 5"}));
        using S = JobcardWizardController::StepState;
        QCOMPARE(states,
                 (QList<int>{int(S::done), int(S::current), int(S::pending), int(S::pending), int(S::pending)}));
        QCOMPARE(bars, (QList<int>{1, 1, 1, 1, 0}));
    }

    // ---- the notification settings -------------------------------------------------------------

    void notificationSettings() {
        QVERIFY(SharedPref::init());
        UserstateController* s = session();
        // Settings without a "repair" part. The switch below has to create the missing levels
        // itself before it can store its value.
        s->settingsModel.set(settingsModelFromJson("{}"));
        RepairNotificationSettingsController n;
        n.onInit();
        QCOMPARE(n.templateController.text.value(), QString());
        n.addJobSheetNotificationHandle(true);
        // Stored at once, in the session's document and in the preference.
        const QJsonObject stored =
            QJsonDocument::fromJson(SharedPref::readString(QStringLiteral("settingsData")).value_or(QString()).toUtf8())
                .object()
                .value("repair")
                .toObject()
                .value("repairNotification")
                .toObject();
        QCOMPARE(stored.value("isAddJobSheetLocal"), QJsonValue(true));
        // isNull is true only for an explicit null, not for a missing key. The stored document
        // must therefore hold these four keys with null, and not leave out what was never set.
        for (const char* key :
             {"isStatusChangeLocal", "localTemplateAddJobSheet", "isStatusChangeApi", "isAddJobSheetApi"})
            QVERIFY2(stored.value(key).isNull(), key);
        // Each placeholder is added with a space before it, even to an empty field, which is where
        // the leading space of the template comes from.
        n.appendPlaceholder(QStringLiteral("$customerName"));
        n.appendPlaceholder(QStringLiteral("$jobSheetNumber"));
        QCOMPARE(n.templateController.text.value(), QStringLiteral(" $customerName $jobSheetNumber"));
        test::ToastRecorder toasts;
        n.setLocalWhatsAppTemplateAddJobSheet();
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Please restart the app before continue")});
        QCOMPARE(s->settingsModel.value().repair->repairNotification->localTemplateAddJobSheet.value_or(QString()),
                 QStringLiteral(" $customerName $jobSheetNumber"));
        // An emptied field stores an empty template; the switch stays.
        n.templateController.setText(QString());
        // An optional holding an empty text is not the same as an empty optional: the emptied
        // template must be stored as a text, not fall back to "never set".
        n.setLocalWhatsAppTemplateAddJobSheet();
        QCOMPARE(s->settingsModel.value().repair->repairNotification->localTemplateAddJobSheet,
                 std::optional<QString>(QString()));
        QCOMPARE(s->settingsModel.value().repair->repairNotification->isAddJobSheetLocal, std::optional<bool>(true));
        // The preference store outlives this controller, so the entry is removed to keep it from
        // being found by whatever reads the settings next.
        SharedPref::remove(QStringLiteral("settingsData"));
    }

    // ---- the form settings ------------------------------------------------------------------------

    void formSettingsBody() {
        // Two features and three labels only, so that the test can tell what comes from the
        // business, what is filled in from defaults, and what stays absent. "remarks" has no
        // "isRequired", and "advisor" is missing entirely.
        UserstateController* s =
            session(R"({"features":{"password":{"isEnabled":true,"isRequired":false},"remarks":{"isEnabled":false}},
                                             "labels":{"repair":"Service","status":"Stage","serviceType":"Visit"}})");
        // The answer returns the sent body as its data, so what the session holds after the save
        // is exactly what was sent.
        m_server->on(kApi + QStringLiteral("settings/business-settings/update"), [](const test::RecordedRequest& r) {
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", r.json().toObject()}});
        });
        int closes = 0;
        RepairFormSettingsController c;
        c.closePage = [&closes] { ++closes; };
        c.onInit();
        // The captions the desk shows: the business's, else the defaults.
        QCOMPARE(c.labels.at("repair").text.value(), QStringLiteral("Service"));
        QCOMPARE(c.labels.at("jobSheet").text.value(), QStringLiteral("Job Sheet"));
        QCOMPARE(c.labels.at("commentByTechnician").text.value(), QStringLiteral("Advice Given"));
        c.labels.at("remarks").setText(QString());               // emptied by the user: sent empty
        c.statusChangeHandler(QStringLiteral("advisor"), true);  // not in the map: nothing
        QVERIFY(!c.isFeatureEnabledChecker(QStringLiteral("advisor")));
        c.statusChangeHandler(QStringLiteral("remarks"), true);
        c.setApprovalRequired(true);  // no spare-part settings: nothing
        QVERIFY(test::await(c.saveSettings()));
        const auto sent = m_server->requestsTo(kApi + QStringLiteral("settings/business-settings/update"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PATCH"));
        const QJsonObject inner = sent.first().json().toObject().value("repairModuleSettings").toObject();
        // What this screen does not change is left out and not sent empty: no default status was
        // chosen here, and the form's field lines belong to the designer.
        QVERIFY(!inner.contains("defaultStatus"));
        QVERIFY(!inner.contains("formFieldLines"));
        QVERIFY(inner.value("spareParts").isNull());
        QCOMPARE(inner.value("features").toObject().value("remarks").toObject().value("isEnabled"), QJsonValue(true));
        // Switching the feature on sets only that one flag. "isRequired" was never given, so it
        // goes out as null and not as a made-up false.
        QVERIFY(inner.value("features").toObject().value("remarks").toObject().value("isRequired").isNull());
        const QJsonObject labels = inner.value("labels").toObject();
        // Whole: the 17 edited here and the two the business has that this screen does not edit.
        QCOMPARE(labels.size(), 19);
        QCOMPARE(labels.value("status").toString(), QStringLiteral("Stage"));
        QCOMPARE(labels.value("serviceType").toString(), QStringLiteral("Visit"));
        // What is sent reads back as labels without an issue: none of the nineteen is missing.
        QList<RecordIssue> issues;
        (void)business_settings_model::RepairLabels::fromJson(labels, &issues);
        QVERIFY2(
            issues.isEmpty(),
            qPrintable(issues.isEmpty() ? QString() : issues.first().path + QLatin1Char(' ') + issues.first().problem));
        QCOMPARE(labels.value("repair").toString(), QStringLiteral("Service"));
        QCOMPARE(labels.value("deviceModel").toString(), QStringLiteral("Model"));
        QCOMPARE(labels.value("remarks").toString(), QString());
        QCOMPARE(closes, 1);
        // The session holds the answer now; a default status chosen is sent.
        QCOMPARE(s->businessSettings.value().repairModuleSettings->labels->repair.value_or(QString()),
                 QStringLiteral("Service"));
        // A status made of blanks counts as none chosen, so the body still leaves the key out;
        // only a real status such as "Ready" adds it.
        c.handleDefaultStatus(QStringLiteral("  "));
        QVERIFY(!c.body().value("repairModuleSettings").toObject().contains("defaultStatus"));
        c.handleDefaultStatus(QStringLiteral("Ready"));
        QCOMPARE(c.body().value("repairModuleSettings").toObject().value("defaultStatus").toString(),
                 QStringLiteral("Ready"));
    }

    void formSettingsNeedModifySettings() {
        UserstateController* s = session(R"({"features":{}})");
        // session() signs in an admin, so the user is replaced afterwards by one whose only
        // permission is "Repair Settings". That permission is not enough to save, and the refusal
        // must come before any request is sent.
        UserModel clerk;
        clerk.admin = false;
        clerk.role = user_role_model::UserRoleModel{};
        clerk.role->permissions = QStringList{QStringLiteral("Repair Settings")};
        s->user.set(clerk);
        test::ToastRecorder toasts;
        RepairFormSettingsController c;
        c.onInit();
        QVERIFY(!test::await(c.saveSettings()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("You Are Not Authorized For This")});
        QVERIFY(m_server->requests.isEmpty());
    }

    // ---- the small form's check list, the bundle's customer search -------------------------------

    // The small form's check lines flow into as many columns as its width holds, each row of them
    // 86 high; a line's three choices are a quarter of a narrow window wide each.
    void checkLinesFlow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("height");  // of 7 lines
        // n columns need n × 230 plus n − 1 gaps of 15: two need 475 and three need 720, and one
        // unit less gives one column fewer. A window narrower than a single line still gets one
        // column, and so does a tile width of 0. Seven lines in two columns make 4 rows, so the
        // height is 4 × 86 = 344.
        QTest::newRow("narrower than a line") << 100 << 230 << 1 << 7 * 86;
        QTest::newRow("one line") << 474 << 230 << 1 << 7 * 86;
        QTest::newRow("two lines and a gap") << 475 << 230 << 2 << 4 * 86;
        QTest::newRow("just short of three") << 719 << 230 << 2 << 4 * 86;
        QTest::newRow("three") << 720 << 230 << 3 << 3 * 86;
        QTest::newRow("no width asked") << 500 << 0 << 1 << 7 * 86;
    }
    void checkLinesFlow() {
        QFETCH(int, width);
        QFETCH(int, tile);
        QFETCH(int, columns);
        QFETCH(int, height);
        QCOMPARE(AddJobSheetController::flowColumns(width, tile, 15), columns);
        QCOMPARE(AddJobSheetController::checkListHeight(7, columns, 86), height);
    }

    // The bundle's customer search runs once, 500 ms after the last text; a picked account fills the
    // customer's name and phone; an empty answer keeps the results.
    void bundleCustomerSearch() {
        session();
        QJsonArray docs{
            QJsonObject{{"_id", "ac-1"}, {"name", "Asha"}, {"phone", "9847000001"}, {"type", "sundry-debtors"}}};
        // The documents are captured by reference, so emptying the list further down changes the
        // next answer without scripting the route again.
        m_server->on(kApi + QStringLiteral("accounts/search/v2"), [&docs](const test::RecordedRequest&) {
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", docs}}}});
        });
        auto* b = new AddJobsheetBundleController(this);
        b->onInit();
        QElapsedTimer clock;
        clock.start();
        for (const char* typed : {"A", "As", "Ash"}) b->searchCustomersHandler(QString::fromLatin1(typed));
        QTRY_COMPARE(b->customersList.size(), 1);
        QVERIFY(clock.elapsed() >= 500);
        auto sent = m_server->requestsTo(kApi + QStringLiteral("accounts/search/v2"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().query.queryItemValue("search"), QStringLiteral("Ash"));
        QCOMPARE(sent.first().query.queryItemValue("type", QUrl::FullyDecoded),
                 QStringLiteral("sundry-debtors,sundry-creditors"));
        QCOMPARE(sent.first().query.queryItemValue("location"), QStringLiteral("loc-1"));
        docs = QJsonArray{};
        // The list keeps its one entry after the empty answer, so its size cannot tell when the
        // second search is over. The reset signal does, and it is watched from before the search
        // starts so that it cannot be missed.
        QSignalSpy changed(b->customersList.notifier(), &RxNotifier::reset);
        b->searchCustomersHandler(QStringLiteral("nobody"));
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(b->customersList.size(), 1);
        b->setCustomer(b->customersList.at(0));
        // A picked account is copied into the inputs and kept as the selected customer with its
        // id; that selection is what the bundle's customer check looks at.
        QCOMPARE(b->nameController.text.value(), QStringLiteral("Asha"));
        QCOMPARE(b->phoneController.text.value(), QStringLiteral("9847000001"));
        QCOMPARE(b->selectedCustomer.value().id.value_or(QString()), QStringLiteral("ac-1"));
    }

    // ---- the job sheet form field designer -----------------------------------------------------

    // A row moved to a gap (counted before the move): a gap below the row is one higher than its
    // place; a drop below the trailing gap, or from a row that is not there, changes nothing.
    void designerReorder_data() {
        QTest::addColumn<bool>("general");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QStringList>("line");
        // Taking A out of place 0 moves the later gaps up by one, so gap 3 becomes place 2 and the
        // line reads B, C, A. By the same rule gap 2 becomes place 1 and gives B, A, C. Moving C
        // from place 2 to gap 0 needs no correction. Gap 4 lies beyond the trailing gap of three
        // rows and is ignored.
        QTest::newRow("first to the gap after the last") << true << 0 << 3 << QStringList{"B", "C", "A"};
        QTest::newRow("first below the trailing gap") << true << 0 << 4 << QStringList{"A", "B", "C"};
        QTest::newRow("last to the top") << true << 2 << 0 << QStringList{"C", "A", "B"};
        QTest::newRow("first one down") << true << 0 << 2 << QStringList{"B", "A", "C"};
        QTest::newRow("dropped where it was") << true << 1 << 1 << QStringList{"A", "B", "C"};
        QTest::newRow("no such row") << true << 3 << 0 << QStringList{"A", "B", "C"};
        QTest::newRow("the one row of the other line") << false << 0 << 1 << QStringList{"D"};
        QTest::newRow("the other line, below its trailing gap") << false << 0 << 2 << QStringList{"D"};
    }
    void designerReorder() {
        QFETCH(bool, general);
        QFETCH(int, from);
        QFETCH(int, gap);
        QFETCH(QStringList, line);
        // The session must be ready before instance() is called, since the designer takes its
        // lines from it when it is created.
        designerSession();
        RepairCustomizeFieldController* d = RepairCustomizeFieldController::instance();
        QCOMPARE(titles(d->generalFormLines), (QStringList{"A", "B", "C"}));
        d->moveField(general, from, gap);
        QCOMPARE(titles(general ? d->generalFormLines : d->additionalFormLines), line);
        // A move stays within its line, so the other one must be unchanged in every row, including
        // those in which nothing moves.
        const QStringList other = general ? QStringList{"D"} : QStringList{"A", "B", "C"};
        QCOMPARE(titles(general ? d->additionalFormLines : d->generalFormLines), other);
    }

    // Opening: the fields load, the pool holds those in no line (in the server's order), then the
    // designer shows. Drops append, removes go to the pool's end; a field goes from one line to the
    // other only through the pool. A failed load keeps the pool and opens all the same.
    void designerPoolAndLines() {
        designerSession();
        int opened = 0;
        RepairCustomizeFieldController* d = RepairCustomizeFieldController::instance();
        // Stands in for showing the dialog and counts the openings, so the test can tell that the
        // designer opened once for each call, even when the load failed.
        d->openDesigner = [&opened](RepairCustomizeFieldController*) { ++opened; };
        test::await(d->customizeFieldsHandler());
        QCOMPARE(opened, 1);
        const auto asked = m_server->requestsTo(kApi + QStringLiteral("settings/custom-field/get"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().query.queryItemValue("ref"), QStringLiteral("jobSheet"));
        QCOMPARE(titles(d->unusedFields), (QStringList{"F", "E"}));
        d->dropField(1, false);  // E onto the additional line
        QCOMPARE(titles(d->additionalFormLines), (QStringList{"D", "E"}));
        QCOMPARE(titles(d->unusedFields), (QStringList{"F"}));
        d->removeField(true, 0);  // A back to the pool's end
        QCOMPARE(titles(d->generalFormLines), (QStringList{"B", "C"}));
        QCOMPARE(titles(d->unusedFields), (QStringList{"F", "A"}));
        d->dropField(1, true);  // and onto the same line again: at its end
        QCOMPARE(titles(d->generalFormLines), (QStringList{"B", "C", "A"}));
        // Places beyond the end are ignored: the general line has rows 0 to 2 and the pool only
        // card 0 at this point, so neither call may change anything.
        d->removeField(true, 3);  // no such row
        d->dropField(5, true);    // no such card
        QCOMPARE(titles(d->generalFormLines), (QStringList{"B", "C", "A"}));
        QCOMPARE(titles(d->unusedFields), (QStringList{"F"}));
        // The session is untouched until a save.
        QCOMPARE(SessionState::current()->businessSettings.value().repairModuleSettings->formFieldLines->general.size(),
                 3);
        // The designer works on its own copy of the lines. It shows D and E on the additional line
        // by now, while the session still has one field there.
        QCOMPARE(
            SessionState::current()->businessSettings.value().repairModuleSettings->formFieldLines->additional.size(),
            1);
        // Reopened (after a click outside): the same controller, its lines, a pool worked out again.
        m_server->on(kApi + QStringLiteral("settings/custom-field/get"),
                     ScriptedAnswer::json(QJsonObject{{"success", false}}, 500));
        // instance() gives the registered designer again, with its changes. The load now fails, so
        // the pool is worked out from the fields loaded earlier: of the six, five are placed on
        // the two lines, which leaves F.
        QCOMPARE(RepairCustomizeFieldController::instance(), d);
        test::await(d->customizeFieldsHandler());
        QCOMPARE(opened, 2);
        QCOMPARE(titles(d->generalFormLines), (QStringList{"B", "C", "A"}));
        QCOMPARE(titles(d->unusedFields), (QStringList{"F"}));
        // "Cancel" closes the designer, and the next opening starts from the session's lines.
        int closes = 0;
        d->closeDialog = [&closes] { ++closes; };
        d->cancel();
        QCOMPARE(closes, 1);
        // Cancelling takes the designer out of the registry, so the pointer d is not used from
        // here on. The next instance() makes a new one from the session's lines, without A's move
        // or E's place.
        QVERIFY(!Registry::instance().isRegistered<RepairCustomizeFieldController>());
        RepairCustomizeFieldController* again = RepairCustomizeFieldController::instance();
        QCOMPARE(titles(again->generalFormLines), (QStringList{"A", "B", "C"}));
        QCOMPARE(titles(again->additionalFormLines), (QStringList{"D"}));
    }

    // "Save" sends both lines, each record whole, under "repairModuleSettings" → "formFieldLines"
    // alone; the session takes the answer, the designer closes and is dropped. A failed save keeps
    // the designer, its lines and the session; a second save while one runs sends nothing.
    void designerSave() {
        designerSession();
        test::ToastRecorder toasts;
        int closes = 0;
        bool fail = true;
        // The flag is captured by reference, so the same route first fails and, once the flag is
        // cleared further down, answers with the body it was sent.
        m_server->on(kApi + QStringLiteral("settings/business-settings/update"),
                     [&fail](const test::RecordedRequest& r) {
                         if (fail)
                             return ScriptedAnswer::json(
                                 QJsonObject{{"success", false}, {"message", "Business Settings Update Failed"}}, 500);
                         return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", r.json().toObject()}});
                     });
        RepairCustomizeFieldController* d = RepairCustomizeFieldController::instance();
        d->closeDialog = [&closes] { ++closes; };
        // Loads the fields without opening the designer. The pool is then F, E, so the card
        // dropped at place 0 two lines further down is F.
        test::await(d->getCustomField());
        d->moveField(true, 0, 3);
        d->dropField(0, false);  // F
        QVERIFY(!test::await(d->saveHandler()));
        QCOMPARE(closes, 0);
        QCOMPARE(RepairCustomizeFieldController::instance(), d);
        QCOMPARE(titles(d->generalFormLines), (QStringList{"B", "C", "A"}));
        // The session changes only from a successful answer. After the failed save it must still
        // begin with A, although the designer already shows B first.
        QCOMPARE(SessionState::current()
                     ->businessSettings.value()
                     .repairModuleSettings->formFieldLines->general.first()
                     .title.value_or(QString()),
                 QStringLiteral("A"));
        fail = false;
        toasts.clear();
        // Started but not awaited, so it is still waiting for the server when the second call is
        // made. That call must give false without sending; the first is awaited afterwards and
        // succeeds.
        auto first = d->saveHandler();
        QVERIFY(!test::await(d->saveHandler()));  // while the first runs
        QVERIFY(test::await(std::move(first)));
        const auto sent = m_server->requestsTo(kApi + QStringLiteral("settings/business-settings/update"));
        // The failed save and the one that succeeded. The call made in between sent nothing,
        // otherwise there would be three.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last().method, QByteArray("PATCH"));
        const QJsonObject body = sent.last().json().toObject();
        // Nothing else may be in the body, so that saving the lines does not touch the features,
        // labels or default status. QJsonObject gives its keys in sorted order, which is why
        // "additional" comes before "general" below.
        QCOMPARE(body.keys(), QStringList{"repairModuleSettings"});
        QCOMPARE(body.value("repairModuleSettings").toObject().keys(), QStringList{"formFieldLines"});
        const QJsonObject lines = body.value("repairModuleSettings").toObject().value("formFieldLines").toObject();
        QCOMPARE(lines.keys(), (QStringList{"additional", "general"}));
        QStringList general, additional;
        for (const QJsonValue& v : lines.value("general").toArray()) general << v["title"].toString();
        for (const QJsonValue& v : lines.value("additional").toArray()) additional << v["title"].toString();
        QCOMPARE(general, (QStringList{"B", "C", "A"}));
        QCOMPARE(additional, (QStringList{"D", "F"}));
        // The second record of the additional line is F, which came from the pool. The server gave
        // it only four keys, but the record is sent with its full set, the ones without a value
        // included.
        const QJsonObject record = lines.value("additional").toArray().at(1).toObject();
        for (const char* key : {"_id", "title", "sortIndex", "type", "ref", "template", "subType", "isRequired",
                                "isUnique", "isEncrypted", "defaultValue", "fixedLength", "options"})
            QVERIFY2(record.contains(QLatin1String(key)), key);
        QCOMPARE(record.value("ref").toString(), QStringLiteral("jobSheet"));
        QVERIFY(toasts.messages().contains(QStringLiteral("Success")));
        QCOMPARE(closes, 1);
        QVERIFY(!Registry::instance().isRegistered<RepairCustomizeFieldController>());
        // Read after the designer has gone: the new lines must live in the session itself. A has
        // moved to the end, so the general line starts with B, and F closes the additional one.
        const auto& kept = SessionState::current()->businessSettings.value().repairModuleSettings->formFieldLines;
        QCOMPARE(kept->general.size(), 3);
        QCOMPARE(kept->general.first().title.value_or(QString()), QStringLiteral("B"));
        QCOMPARE(kept->additional.last().title.value_or(QString()), QStringLiteral("F"));
        // The next intake form takes the new lines.
        AddJobSheetController* c = open();
        // Builds the inputs from the session's current lines, so their order here is the one just
        // saved and not the one designerSession() set up.
        c->handleDyanmicForms();
        QStringList shown;
        for (const CustomFieldWidgetModel& f : c->generalFormWidgets) shown << f.title.value_or(QString());
        QCOMPARE(shown, (QStringList{"B", "C", "A"}));
    }

    void designerSaveNeedsModifySettings() {
        designerSession();
        UserModel clerk;
        clerk.admin = false;
        clerk.role = user_role_model::UserRoleModel{};
        clerk.role->permissions = QStringList{QStringLiteral("Repair Settings")};
        // designerSession() has signed in an admin, so the user is replaced afterwards. A refused
        // save sends nothing and, unlike a successful one, leaves the designer registered, so the
        // user's arrangement is not lost.
        Registry::instance().find<UserstateController>()->user.set(clerk);
        test::ToastRecorder toasts;
        RepairCustomizeFieldController* d = RepairCustomizeFieldController::instance();
        QVERIFY(!test::await(d->saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("You Are Not Authorized For This")});
        QVERIFY(m_server->requestsTo(kApi + QStringLiteral("settings/business-settings/update")).isEmpty());
        QVERIFY(Registry::instance().isRegistered<RepairCustomizeFieldController>());
    }
};

// The test class is declared in a .cpp file, so the moc include at the end has to stay: without it
// the class has no meta-object, and Qt Test finds its slots through that.
KEMORA_TEST_MAIN(TestAddJobSheet)
}  // namespace tst_add_job_sheet
#include "tst_add_job_sheet.moc"
