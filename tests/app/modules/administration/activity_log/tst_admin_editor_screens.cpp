// The role editor, the location editor and the activity log in a window, on the program's route
// table and a loopback server: the forms in both sizes (PNGs under screenshots/admin_editor_*), the
// administrators-only and "View All Reports" gates, one request per Save from the buttons, the close
// of an editor followed by its list's reload, the log's day groups and both pagers, and a page of
// 1,000 log entries.
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/accounts/kit/widgets/county_dropdown_search.h"
#include "app/modules/administration/activity_log/controllers/activity_log_controller.h"
#include "app/modules/administration/add_location/controllers/add_location_controller.h"
#include "app/modules/administration/add_new_role/controllers/add_new_role_controller.h"
#include "app/modules/administration/kit/widgets/settings_widgets.h"
#include "app/modules/administration/my_locations/controllers/my_locations_controller.h"
#include "app/modules/administration/user_roles/controllers/user_roles_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/record_cards.h"
#include "tests/app/modules/administration/kit/unanswered_saves.h"
#include "tests/app/modules/administration/kit/admin_screen_user.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/service_answer.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace tst_admin_editor_screens {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Runs the role editor, the location editor and the activity log in a host window on the program's
// routes, with a scripted server behind them. Before each test, init makes a new server, an
// administrator and a business with two locations, and cleanup takes all of it down again. A test
// scripts its answers, pushes a route or lets a list controller open the editor, then types and
// clicks on the shown widgets. It judges the outcome by the recorded requests, the toasts and the
// pages left in the navigator. Saves that must stay pending are held unanswered by a helper that
// also ends the server.
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

using test::shown;
using test::shownAll;
using test::admin_screens::userWith;
// Gives the texts of the shown labels with this object name, in the order in which shownAll finds
// them. An empty list means that none is shown, which a test can use to wait for labels to go.
QStringList shownTexts(QWidget* root, const QString& name) {
    QStringList out;
    for (QLabel* l : shownAll<QLabel>(root, name)) out << l->text();
    return out;
}

// One location as the server sends it, used both as an answer and, once parsed, as the record to
// edit. The counters run from 11 to 20 without a repeat, so a field bound to the wrong counter
// shows a wrong number. The phone number is a long long because 9847000001 does not fit into 32
// bits.
QJsonObject kochi() {
    return {{"_id", "l-a"},
            {"name", "Kochi Main Store"},
            {"contactNo", 9847000001LL},
            {"mailId", "kochi@shop.in"},
            {"taxNo", "32AAACK1234F1Z5"},
            {"address", QJsonObject{{"buildingNo", "12A"},
                                    {"address1", "MG Road"},
                                    {"address2", "Ernakulam"},
                                    {"landmark", "Near Metro"},
                                    {"State", "Tamil Nadu"},
                                    {"Country", "India"},
                                    {"pincode", 682016},
                                    {"stateCode", "33"}}},
            {"invoiceNoSeq", 11},
            {"skuSeq", 12},
            {"rInvoiceNoSeq", 13},
            {"purchaseNoSeq", 14},
            {"rPurchaseNoSeq", 15},
            {"transactionNoSeq", 16},
            {"paymentNoSeq", 17},
            {"receiptNoSeq", 18},
            {"journalNoSeq", 19},
            {"jobSheetSeq", 20},
            {"financialYear", QJsonObject{{"endDate", "2025-03-31"}, {"startDate", "2024-04-01"}}}};
}

// Entries of two days and one without a date (left out).
QJsonArray fourEntries() {
    // The times are in UTC and the page is expected to show them five and a half hours later:
    // 04:30 becomes 10:00 AM, 10:15 becomes 03:45 PM and 12:00 becomes 05:30 PM. The receipt has
    // no addedBy and stands for the case where the user is shown as "N/A".
    return {QJsonObject{{"date", "2026-03-05T04:30:00.000Z"},
                        {"description", "Sale INV-12 edited"},
                        {"oldAmount", 1500},
                        {"newAmount", 1750.5},
                        {"addedBy", QJsonObject{{"name", "Asha Admin"}}}},
            QJsonObject{{"date", "2026-03-05T10:15:00.000Z"},
                        {"description", "Receipt RCP-3 updated"},
                        {"oldAmount", 200},
                        {"newAmount", 250}},
            QJsonObject{{"description", "Undated entry"}, {"oldAmount", 1}, {"newAmount", 2}},
            QJsonObject{{"date", "2026-03-06T12:00:00.000Z"},
                        {"description", "Payment PAY-9 corrected"},
                        {"oldAmount", 900},
                        {"newAmount", 850},
                        {"addedBy", QJsonObject{{"name", "Manu"}}}}};
}

}  // namespace

// Everything a test changes lives in the server, the window, the registry or the installation
// settings. All four are renewed or reset around each test, so the tests do not depend on their
// order.
class TestAdminEditorScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;
    test::HostWindow m_window;
    // Belongs to the registry and is fetched anew by init; it must not be used after cleanup has
    // reset the registry.
    UserstateController* m_state = nullptr;
    // Keeps chosen saves without an answer, so that a test can look at the form while its request
    // is still running.
    test::admin_screens::UnansweredSaves m_unanswered;

    // The window starts on a page titled "Home" and uses the program's route table, so a pushed
    // name leads to the same page as in the program.
    void open(QSize size) { QVERIFY(m_window.open(QStringLiteral("Home"), size, &AppPages::table())); }
    void shot(const QString& name) { test::saveSettled(m_window.host(), QStringLiteral("admin_editor_") + name); }
    // The path is given without the common prefix. A method narrows the result, which matters for
    // "location", where the list is read with GET and saved with PATCH; without one, requests of
    // any method are found.
    QList<test::RecordedRequest> requestsTo(const QString& path, const QByteArray& method = {}) const {
        return m_server->requestsTo(kApi + path, method);
    }
    // Asked for on each use and not kept, since every push and every way back changes the current
    // page.
    QWidget* page() const { return m_window.nav()->currentWidget(); }
    // A role with two permissions and access to "l-b", the second location of the business that
    // init sets. The location is never touched by the editor test, so it must come back unchanged
    // in the saved body.
    static UserRoleModel cashier() {
        UserRoleModel role;
        role.id = QStringLiteral("r-1");
        role.name = QStringLiteral("Cashier");
        role.description = QStringLiteral("Takes payments at the counter");
        role.permissions = {"Add Sale", "View All Sales"};
        role.inventoryAccessLocations = {"l-b"};
        return role;
    }
    // The switch of permission `name` on the shown form.
    QAbstractButton* switchOf(const QString& name) const {
        // The card is known by its "permission" property, and the switch inside it is what gets
        // clicked. Only shown cards are searched, so a permission hidden by the search is not
        // found.
        for (auto* card : shownAll<administration_kit::TooggleSwichCardV2>(page()))
            if (card->property("permission").toString() == name) return card->findChild<SwitchControl*>();
        // Callers use the result without a check, so the name must belong to a card that is on the
        // form at that moment.
        return nullptr;
    }

private Q_SLOTS:
    // The server and its address come first, because controllers made later send their requests to
    // the address set here. The roles and the locations get an answer from the start, since their
    // list controllers load as soon as they are put into the registry.
    void init() {
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        m_server->on(kApi + "user-role/all", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(QJsonArray{kochi()})), "GET");
        m_state = Registry::instance().put<UserstateController>();
        m_state->user.set(userWith(true, {}));
        BusinessModel business;
        // The second location has only an id and a name, so the forms also meet a record in which
        // all else is missing.
        business.locations = locationModelsFromJson(
            QJsonDocument(QJsonArray{kochi(), QJsonObject{{"_id", "l-b"}, {"name", "Calicut Branch"}}}).toJson());
        m_state->business.set(business);
    }
    // Takes things down in the order of their use: the window with its widgets first, then the
    // controllers the widgets work with, then the server those controllers call. The address is
    // reset last, when nothing is left to send a request.
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
        m_unanswered.endServer(m_server);
        installation::reset();
    }

    // The two widths lie on either side of 768, where the layout changes: 1366 gives the wide form
    // and 700 the compact one.
    void sizes_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("700x900") << QSize(700, 900);
    }

    // ---- role editor --------------------------------------------------------------------------

    void roleEditor_data() { sizes_data(); }
    // An existing role opens with its name and switches; a switch and the search act on the form;
    // Save sends the update once, closes the page, and the opener's reload runs once.
    void roleEditor() {
        QFETCH(QSize, size);
        open(size);
        test::ToastRecorder toasts;
        // The update gets no answer, which keeps the save running for as long as the test needs to
        // look at the disabled button.
        m_unanswered.hold(*m_server, kApi + "user-role/update", "PATCH");
        int reloads = 0;
        const RouteCallback reload = [&reloads] { ++reloads; };
        // The arguments are, in order, whether a role is edited, the role itself and the callback
        // to run when the editor closes.
        auto t = m_window.nav()->pushNamed(
            "/add-new-role", QVariantList{true, QVariant::fromValue(cashier()), QVariant::fromValue(reload)});
        // All 21 groups are there before the search, so the smaller number after it is the work of
        // the filter.
        QTRY_COMPARE(shownAll(page(), "permissionGroup").size(), 21);
        auto* c = Registry::instance().find<AddNewRoleController>();
        QCOMPARE(shown<QLabel>(page(), "formTitle")->text(), QStringLiteral("Edit New Role"));
        QCOMPARE(shown(page(), "nameField")->findChild<QLineEdit*>()->text(), QStringLiteral("Cashier"));
        QCOMPARE(bool(shown(page(), "deleteButton")), size.width() >= 768);  // the compact form has none
        QVERIFY(switchOf("Add Sale")->isChecked());
        QVERIFY(!switchOf("Delete Sales")->isChecked());
        shot("role");
        QTest::mouseClick(switchOf("Delete Sales"), Qt::LeftButton);
        // Switching a permission on appends it to the role's list, and the two that were there
        // keep their places.
        QCOMPARE(c->userRole.value().permissions, (QStringList{"Add Sale", "View All Sales", "Delete Sales"}));
        // The switch is looked up again on each try, so the check holds even if the form builds
        // its cards anew after the change.
        QTRY_VERIFY(switchOf("Delete Sales")->isChecked());
        QTest::keyClicks(shown(page(), "permissionSearch")->findChild<QLineEdit*>(), QStringLiteral("journal"));
        // The search for "journal" leaves 2 of the 21 groups, with 10 switches between them.
        QTRY_COMPARE(shownAll(page(), "permissionGroup").size(), 2);
        QCOMPARE(shownAll<administration_kit::TooggleSwichCardV2>(page()).size(), 10);
        shot("role_search");
        // Save: the button is off while the request runs, so a second press sends nothing.
        auto* save = shown<QAbstractButton>(page(), "saveButton");
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(requestsTo("user-role/update", "PATCH").size(), 1);
        QVERIFY(!save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        // This calls the handler directly and so gets past the disabled button. It must end
        // without a second request while the first one is still open, so the guard cannot lie in
        // the button alone.
        test::await(c->saveHandler());
        QCOMPARE(requestsTo("user-role/update", "PATCH").size(), 1);
        const QJsonObject body = requestsTo("user-role/update").first().json().toObject();
        // The body is checked as a whole list, so a lost, doubled or reordered permission is
        // noticed.
        QCOMPARE(body.value("permissions").toArray(), (QJsonArray{"Add Sale", "View All Sales", "Delete Sales"}));
        QCOMPARE(body.value("inventoryAccessLocations").toArray(), QJsonArray{"l-b"});
        // Neither the click nor the pending request may reload the list; that is left to the
        // closing of the page.
        QCOMPARE(reloads, 0);
        // Closing without an answer still runs the reload, once.
        QVERIFY(m_window.nav()->back());
        QTRY_COMPARE(reloads, 1);
        // Joining the toasts into one text makes a failure print whatever was shown. A save still
        // waiting for its answer must not have announced anything.
        QCOMPARE(toasts.messages().join(" | "), QString());
    }

    // A saved new role closes the page, then "User Role Has Been Added"; the list reloads.
    void roleAdded() {
        open({1366, 768});
        test::ToastRecorder toasts;
        m_server->on(kApi + "user-role/create", ScriptedAnswer::json(ok(QJsonObject{{"_id", "r-9"}})), "POST");
        auto* roles = Registry::instance().put<UserRolesController>();
        // Waiting for the first load of the list gives a firm starting count of 1, so the 2
        // expected at the end is the reload after the save.
        QTRY_COMPARE(requestsTo("user-role/all").size(), 1);
        // The editor is opened by the list controller and not by its route, so the reload under
        // test is the one the list itself passes along.
        auto t = roles->openRoleEditor(false, std::nullopt);
        QTRY_VERIFY(shown(page(), "nameField"));
        QCOMPARE(shown<QLabel>(page(), "formTitle")->text(), QStringLiteral("Add New Role"));
        // A role that has not been saved yet has nothing to delete, so even the wide form leaves
        // the button out.
        QVERIFY(!shown(page(), "deleteButton"));
        QVERIFY(!switchOf("View Dashboard")->isChecked());
        QTest::keyClicks(shown(page(), "nameField")->findChild<QLineEdit*>(), QStringLiteral("Storekeeper"));
        QTest::mouseClick(switchOf("View Dashboard"), Qt::LeftButton);
        QTest::mouseClick(shown(page(), "saveButton"), Qt::LeftButton);
        QTRY_COMPARE(m_window.nav()->currentName(), QString());
        QTRY_COMPARE(toasts.messages().join(" | "), QStringLiteral("User Role Has Been Added"));
        QTRY_COMPARE(requestsTo("user-role/all").size(), 2);
        const QJsonObject body = requestsTo("user-role/create").first().json().toObject();
        QCOMPARE(body.value("name").toString(), QStringLiteral("Storekeeper"));
        QCOMPARE(body.value("permissions").toArray(), QJsonArray{"View Dashboard"});
        // The new role goes out without an id; the id "r-9" appears only in the server's answer.
        QVERIFY(!body.contains("_id"));
    }

    // "Delete", then "Yes": the role's delete request, the confirmation and the page close, and
    // "User Role Has Been Deleted".
    void roleDeleted() {
        open({1366, 768});
        test::ToastRecorder toasts;
        // The id of the role is part of the path, so a delete for another role would not meet this
        // answer.
        m_server->on(kApi + "user-role/delete/r-1", ScriptedAnswer::json(ok(QJsonObject{{"_id", "r-1"}})), "DELETE");
        // The third argument is empty here: the editor also has to close properly when its opener
        // passes no callback.
        auto t =
            m_window.nav()->pushNamed("/add-new-role", QVariantList{true, QVariant::fromValue(cashier()), QVariant()});
        QTRY_VERIFY(shown(page(), "deleteButton"));
        QTest::mouseClick(shown(page(), "deleteButton"), Qt::LeftButton);
        QAbstractButton* yes = nullptr;
        // The button is searched for from the host window, as the confirmation need not lie inside
        // the editor's page.
        QTRY_VERIFY((yes = shown<QAbstractButton>(m_window.host(), "yes")) != nullptr);
        shot("role_delete");
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_COMPARE(toasts.messages(), QStringList{"User Role Has Been Deleted"});
        QCOMPARE(requestsTo("user-role/delete/r-1", "DELETE").size(), 1);
        // A single name in the list means that the confirmation and the editor are both gone and
        // only the first page remains.
        QTRY_COMPARE(m_window.nav()->names(), QStringList{QString()});
    }

    // Each route has one row that is let in and one that is refused. The refused rows are close
    // calls: every permission without being an administrator, and a report permission other than
    // the one needed.
    void gates_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("granted");
        QStringList every;
        for (const UserRoleItemModel& e : permissionsList()) every << e.permission;
        QTest::newRow("role editor, administrator") << "/add-new-role" << true << QStringList{} << true;
        QTest::newRow("role editor, every permission") << "/add-new-role" << false << every << false;
        QTest::newRow("log, View All Reports") << "/activity-log" << false << QStringList{"View All Reports"} << true;
        QTest::newRow("log, other reports only") << "/activity-log" << false << QStringList{"View Tax Report"} << false;
    }
    // The role editor admits administrators only; the log needs "View All Reports". Denied: the
    // "Access Denied" page with a back arrow that leaves.
    void gates() {
        QFETCH(QString, route);
        QFETCH(bool, admin);
        QFETCH(QStringList, permissions);
        QFETCH(bool, granted);
        m_server->on(kApi + "activitylog", ScriptedAnswer::json(ok(QJsonObject{{"docs", QJsonArray{}}})), "GET");
        // This replaces the administrator set by init, and it has to happen before the push for
        // the page to meet the right user.
        m_state->user.set(userWith(admin, permissions));
        open({1366, 768});
        auto t = m_window.nav()->pushNamed(route, QVariantList{false, QVariant(), QVariant()});
        PermissionCheckerView* gate = nullptr;
        QTRY_VERIFY((gate = page()->findChild<PermissionCheckerView*>()) != nullptr);
        // The gate's own answer and the visibility of its refusal page are checked apart, so a
        // right decision that is not shown still fails.
        QCOMPARE(gate->isGranted(), granted);
        QTRY_COMPARE(gate->deniedPage()->isVisible(), !granted);
        if (!granted) {
            shot(route.mid(1) + QStringLiteral("_denied"));
            QTest::mouseClick(shown(gate->deniedPage(), "back"), Qt::LeftButton);
            // The arrow on the refusal page has to remove the whole route, which brings the depth
            // from 2 back to 1.
            QTRY_COMPARE(m_window.nav()->depth(), 1);
        }
    }

    // ---- location editor ----------------------------------------------------------------------

    void locationEditor_data() { sizes_data(); }
    // Opened from the locations list: the India rows show; picking "Kerala" fills its code; a new
    // phone is saved; the page closes, then "Updated succesfully", then the list reloads.
    void locationEditor() {
        QFETCH(QSize, size);
        open(size);
        test::ToastRecorder toasts;
        // Filled by the GET handler below with the toasts shown so far. Each load overwrites it,
        // so at the end it tells what had been shown when the last reload arrived.
        QStringList toastsAtReload;
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(QJsonObject{})), "PATCH");
        // Takes the place of the plain answer from init and must be in place before the list
        // controller makes its first request.
        m_server->on(
            kApi + "location",
            [&](const test::RecordedRequest&) {
                toastsAtReload = toasts.messages();
                return ScriptedAnswer::json(ok(QJsonArray{kochi()}));
            },
            "GET");
        auto* list = Registry::instance().put<MyLocationsController>();
        QTRY_COMPARE(requestsTo("location", "GET").size(), 1);
        auto t = list->openLocationEditor(locationModelsFromJson(QJsonDocument(QJsonArray{kochi()}).toJson()).first());
        QTRY_VERIFY(shown(page(), "nameField"));
        auto* c = Registry::instance().find<AddLocationController>();
        QCOMPARE(shown<QLabel>(page(), "formTitle")->text(), QStringLiteral("Edit location"));
        QVERIFY(shown(page(), "indiaRows"));
        // 17 is the payment counter alone in the sample location, so the field is bound to the
        // right one.
        QCOMPARE(shown(page(), "paymentNoSeqField")->findChild<QLineEdit*>()->text(), QStringLiteral("17"));
        auto* state = shown<accounts_kit::DropDownSearchField>(page(), "StateField");
        QVERIFY(state);
        state->take(QStringLiteral("Kerala"));
        QCOMPARE(c->text(AddLocationController::state).text.value(), QStringLiteral("Kerala"));
        // The test sets only the state; the code changes from 33 to 32 along with it, and both
        // must reach the saved address.
        QCOMPARE(c->text(AddLocationController::stateCode).text.value(), QStringLiteral("32"));
        QLineEdit* phone = shown(page(), "contactNoField")->findChild<QLineEdit*>();
        phone->selectAll();
        // The old number is selected first, so typing replaces it. Of the 11 typed characters the
        // x is dropped, which leaves the ten digits 9847000077.
        QTest::keyClicks(phone, QStringLiteral("98470x00077"));  // the letter is refused
        QCOMPARE(c->text(AddLocationController::phone).text.value(), QStringLiteral("9847000077"));
        shot("location");
        QTest::mouseClick(shown(page(), "saveButton"), Qt::LeftButton);
        QTRY_COMPARE(toasts.messages(), QStringList{"Updated succesfully"});
        // This is checked without a wait, so the page must already be closed by the time the toast
        // can be seen.
        QCOMPARE(m_window.nav()->names(), QStringList{QString()});
        QTRY_COMPARE(requestsTo("location", "GET").size(), 2);
        // The reload found the toast already there, which fixes the order: first the message, then
        // the new list.
        QCOMPARE(toastsAtReload, QStringList{"Updated succesfully"});
        const QJsonObject body = requestsTo("location", "PATCH").first().json().toObject();
        // The phone is edited as text but sent as a number, and it must pass through the
        // conversion without being cut to 32 bits.
        QCOMPARE(body.value("contactNo"), QJsonValue(9847000077LL));
        QCOMPARE(body.value("address").toObject().value("stateCode").toString(), QStringLiteral("32"));
        QCOMPARE(body.value("address").toObject().value("State").toString(), QStringLiteral("Kerala"));
    }

    void locationCountry_data() { sizes_data(); }
    // Another country hides the India rows at once; their texts still go into the body. A wrong
    // counter keeps the page and sends nothing.
    void locationCountry() {
        QFETCH(QSize, size);
        open(size);
        test::ToastRecorder toasts;
        // With the save held open, the test can press the button a second time while the first
        // request is running.
        m_unanswered.hold(*m_server, kApi + "location", "PATCH");
        auto t = m_window.nav()->pushNamed("/add-location",
                                           QVariantList{true, QVariant::fromValue(LocationModel::fromJson(kochi())),
                                                        QVariant::fromValue(RouteCallback([] {}))});
        QTRY_VERIFY(shown(page(), "indiaRows"));
        // The sample location is in India, so the rows are there at first and only the choice of
        // another country removes them.
        shown<accounts_kit::DropDownSearchField>(page(), "CountryField")->take(QStringLiteral("Oman"));
        QTRY_VERIFY(!shown(page(), "indiaRows"));
        shot("location_oman");
        QLineEdit* counter = shown(page(), "journalNoSeqField")->findChild<QLineEdit*>();
        counter->selectAll();
        // Typing over the selected 19 leaves a counter that Save does not accept.
        QTest::keyClicks(counter, QStringLiteral("x"));
        QTest::mouseClick(shown(page(), "saveButton"), Qt::LeftButton);
        QTRY_COMPARE(toasts.messages().join(" | "), QStringLiteral("Some fields are missing/wrong value"));
        // One wrong field stops the entire save: no request goes out, and the page stays open with
        // what was entered.
        QVERIFY(requestsTo("location", "PATCH").isEmpty());
        QVERIFY(shown(page(), "nameField"));
        counter->selectAll();
        QTest::keyClicks(counter, QStringLiteral("21"));
        // The same button must work again after the refusal; only a request that is really running
        // may disable it.
        auto* save = shown<QAbstractButton>(page(), "saveButton");
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(requestsTo("location", "PATCH").size(), 1);
        QVERIFY(!save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(requestsTo("location", "PATCH").size(), 1);
        const QJsonObject address =
            requestsTo("location", "PATCH").first().json().toObject().value("address").toObject();
        QCOMPARE(address.value("Country").toString(), QStringLiteral("Oman"));
        // The state and the pincode belong to the hidden rows. They are still sent with their old
        // values, the pincode as a number, so hiding a row must not clear its field.
        QCOMPARE(address.value("State").toString(), QStringLiteral("Tamil Nadu"));
        QCOMPARE(address.value("pincode"), QJsonValue(682016));
    }

    // ---- activity log -------------------------------------------------------------------------

    void activityLog_data() { sizes_data(); }
    // Entries under their day headings (the undated one left out), times, amounts; the pager of
    // the layout asks for the next page.
    void activityLog() {
        QFETCH(QSize, size);
        open(size);
        m_server->on(
            kApi + "activitylog",
            [](const test::RecordedRequest& r) {
                // The handler reads the page from the request, so the same script serves the first
                // load and the click on the next page.
                const int page = r.query.queryItemValue("pageNo").toInt();
                return ScriptedAnswer::json(ok(QJsonObject{{"docs", page == 0 ? fourEntries() : QJsonArray{}},
                                                           {"pageNo", page},
                                                           {"limit", 25},
                                                           {"from", page * 25 + 1},
                                                           {"to", page * 25 + 4},
                                                           {"totalDocs", 29},
                                                           {"totalPages", 2}}));
            },
            "GET");
        auto t = m_window.nav()->pushNamed("/activity-log");
        // Three of the four entries have a date; two share 5 March and stand under one heading,
        // the third has 6 March to itself.
        QTRY_COMPARE(shownTexts(page(), "dayText"), (QStringList{"05 March 2026", "06 March 2026"}));
        QCOMPARE(shownTexts(page(), "activityTime"), (QStringList{"10:00 AM", "03:45 PM", "05:30 PM"}));
        QCOMPARE(shownTexts(page(), "activityDescription"),
                 (QStringList{"Sale INV-12 edited", "Receipt RCP-3 updated", "Payment PAY-9 corrected"}));
        // Amounts are shown with at least one decimal, so the whole number 1500 appears as
        // "1500.0" beside 1750.5.
        QCOMPARE(shownTexts(page(), "activityAmounts"),
                 (QStringList{"1500.0 => 1750.5", "200.0 => 250.0", "900.0 => 850.0"}));
        QCOMPARE(shownTexts(page(), "activityUser"), (QStringList{"Asha Admin", "N/A", "Manu"}));
        // The pager is built again with the answer's figures on the next turn of the loop.
        PaginationWidgetV2* pager = nullptr;
        // A pager exists even before the answer, so the wait also asks for the total of 29; its
        // buttons would otherwise be those of the empty figures.
        QTRY_VERIFY((pager = shown<PaginationWidgetV2>(page(), "activityPager")) && pager->figures().totalDocs == 29);
        QCOMPARE(pager->isOlderLook(), size.width() < 768);
        QLabel* details = nullptr;
        QTRY_VERIFY((details = shown<QLabel>(pager, "details")) != nullptr);
        QVERIFY(details->text().contains(QStringLiteral("29")));
        shot("activity");
        // The click goes to the pager found after the answer, as an earlier one would already have
        // been replaced.
        QTest::mouseClick(shown(pager, "next"), Qt::LeftButton);
        QTRY_COMPARE(requestsTo("activitylog").size(), 2);
        QCOMPARE(requestsTo("activitylog").last().query.queryItemValue("pageNo"), QStringLiteral("1"));
        QTRY_VERIFY(shownTexts(page(), "dayText").isEmpty());
        // Page 1 has no entries to wait for, so the page number in the new pager is the sign that
        // its answer has been taken in.
        QTRY_VERIFY([this] {
            auto* next = shown<PaginationWidgetV2>(page(), "activityPager");
            return next && next->figures().pageNo == 1;
        }());
    }

    // A page of 1,000 entries: grouped once, and only the rows near the view are built.
    void thousandEntries() {
        QJsonArray docs;
        // Day and text both follow from the index: entry 25, for example, falls two days before 1
        // March and changes the amount from 25 to 26.
        for (int i = 0; i < 1000; ++i)
            docs.append(QJsonObject{
                {"date", QDateTime(QDate(2026, 3, 1).addDays(-(i / 10)), QTime(9, 0)).toString(Qt::ISODate)},
                {"description", QStringLiteral("Entry %1").arg(i)},
                {"oldAmount", i},
                {"newAmount", i + 1}});
        open({1366, 768});
        auto* c = Registry::instance().put<ActivityLogController>();
        // All entries come on one page with a limit of 1000, so paging cannot be what keeps the
        // number of cards small.
        m_server->on(kApi + "activitylog",
                     ScriptedAnswer::json(ok(QJsonObject{
                         {"docs", docs}, {"pageNo", 0}, {"limit", 1000}, {"totalDocs", 1000}, {"totalPages", 1}})),
                     "GET");
        QTRY_COMPARE(c->logs.size(), 1000);
        QElapsedTimer clock;
        clock.start();
        auto t = m_window.nav()->pushNamed("/activity-log");
        QTRY_VERIFY(!shownAll(page(), "activityCard").isEmpty());
        // The time runs from the push to the first shown card and is read before the cards are
        // counted, so the count does not add to it.
        const qint64 firstShow = clock.elapsed();
        const int built = int(page()->findChildren<QWidget*>(QStringLiteral("activityCard")).size());
        KEMORA_BENCH_ROW("activity log of 1,000: cards built at first show", built, 90, "cards");
        KEMORA_BENCH_ROW("activity log of 1,000: first show", firstShow, 500, "ms");
        // The limit is a tenth of the entries, which leaves room for the rows near the view but
        // fails if the whole page is built.
        QVERIFY2(built < 100, qPrintable(QString::number(built)));
        // Scrolling to the end builds the next cards as they come into view.
        auto* scroll = shown<QScrollArea>(page(), "activityScroll");
        QVERIFY(scroll);
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        // The cards have no fixed number to wait for, so any growth over the first count shows
        // that scrolling built new ones.
        QTRY_VERIFY(page()->findChildren<QWidget*>(QStringLiteral("activityCard")).size() > built);
        QVERIFY(page()->findChildren<QWidget*>(QStringLiteral("activityCard")).size() < 1000);
    }
};

KEMORA_TEST_MAIN(TestAdminEditorScreens)
}  // namespace tst_admin_editor_screens
#include "tst_admin_editor_screens.moc"
