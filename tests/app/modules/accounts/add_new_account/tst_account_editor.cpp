// The account editor against a real HTTP server: the request body it builds from the form (numbers
// read, nulls, POST for a new account and PATCH for an edit), the checks before anything is sent,
// the types a customer-only user sees, and the address pickers' suggestions and state codes.
#include "app/data/constant.h"
#include "app/modules/accounts/kit/controllers/add_new_account_controller.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/accounts/kit/widgets/county_dropdown_search.h"
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/picker_choice.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace tst_account_editor {

using namespace kemora;
using test::ScriptedAnswer;
using test::userWith;

// Drives the account editor's controller as the form would and judges it by what leaves the
// program. A row fills the text controllers or opens the real page, awaits saveHandler(), then
// reads the requests the scripted server recorded, the toasts shown and the accounts handed to the
// close callback. Qt Test runs init() and cleanup() around every data row, so server, session and
// registry are set up anew each time. Because controllers are found through the registry, the user
// and the scripted answers have to be in place before a controller or page is made.
class TestAccountEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    UserstateController* session = nullptr;
    // Filled by the callback set in recorded(). One test object serves all rows, so init() empties
    // it; otherwise a refused row would still see the account of an earlier saved one.
    QList<AccountModel> closed;

    // The editor, its closing recorded.
    AddNewAccountController* recorded() {
        // Leaves setArguments() to the caller, because an edit passes its own arguments and a new
        // account passes none.
        auto* c = Registry::instance().put<AddNewAccountController>();
        c->close = [this](const AccountModel& a) { closed << a; };
        return c;
    }
    // Empty arguments make the form one for a new account, which save() confirms by the POST and
    // the null "_id".
    AddNewAccountController* editor() {
        auto* c = recorded();
        c->setArguments({});
        return c;
    }

private Q_SLOTS:
    void init() {
        closed.clear();
        // The server comes first, since the base URL set next is read from it.
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = test::sessionAtMainLocation();
        // The id "new1" exists only in this answer. A closed account carrying it was therefore
        // read from the response and not copied from the form, whose own id is null.
        const QJsonObject saved{{"success", true}, {"data", QJsonObject{{"_id", "new1"}, {"name", "Saved"}}}};
        // Both methods are answered alike on one path, so a save with the wrong method would still
        // succeed; the tests have to check the recorded method themselves.
        server->on("/accounts", ScriptedAnswer::json(saved), "POST");
        server->on("/accounts", ScriptedAnswer::json(saved), "PATCH");
    }
    void cleanup() {
        // The registry is emptied while the server still stands, so that no registered controller
        // outlives the server it talks to.
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // What the form sends, or the toast that stops it (nothing sent then).
    void save_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("sortIndex");
        QTest::addColumn<QString>("pinCode");
        QTest::addColumn<QJsonObject>("sent");  // the keys checked; empty: nothing sent
        QTest::addColumn<QString>("toast");
        // Blank fields do not all read alike: the empty opening balance is sent as 0, while the
        // sort index holding one space is sent as null. "04712" goes out as the number 4712,
        // without its zero.
        QTest::newRow("phone with a leading zero, empty opening balance")
            << "sundry-debtors"
            << "04712"
            << ""
            << " "
            << "" << QJsonObject{{"phone", 4712}, {"openingBalance", 0}, {"sortIndex", QJsonValue()}}
            << "Account created successfully";
        // The sign and the fraction survive, and an empty phone becomes null for this type. The
        // pin code only has to read as a number here; its place in the body is checked in
        // editPatches().
        QTest::newRow("negative opening balance")
            << "Loans"
            << ""
            << "-12.5"
            << "3"
            << "695001" << QJsonObject{{"openingBalance", -12.5}, {"sortIndex", 3}, {"phone", QJsonValue()}}
            << "Account created successfully";
        QTest::newRow("bank without phone")
            << "Bank Accounts"
            << ""
            << ""
            << ""
            << "" << QJsonObject{{"phone", QJsonValue()}} << "Account created successfully";
        // Only an empty balance counts as 0. Text that is there but does not read stops the save.
        QTest::newRow("opening balance that does not read")
            << "Loans"
            << ""
            << "1.2.3"
            << ""
            << "" << QJsonObject{} << "Please enter a valid number for Opening Balance";
        // The digits before the "x" are not taken as 98: the whole text has to read as a number.
        QTest::newRow("phone that does not read") << "sundry-debtors"
                                                  << "98x"
                                                  << ""
                                                  << ""
                                                  << "" << QJsonObject{} << "Please enter a valid number for Phone";
        QTest::newRow("sort index that does not read")
            << "Loans"
            << ""
            << ""
            << "a"
            << "" << QJsonObject{} << "Please enter a valid number for Sort Index";
        QTest::newRow("pin code that does not read")
            << "Loans"
            << ""
            << ""
            << ""
            << "69-1" << QJsonObject{} << "Please enter a valid number for Pin Code";
        // The same empty phone passes for "Bank Accounts" above, so it is the type that makes the
        // phone compulsory here.
        QTest::newRow("supplier without phone") << "sundry-creditors"
                                                << ""
                                                << ""
                                                << ""
                                                << "" << QJsonObject{} << "Please enter the phone number";
        // The name is two spaces in every row and passes, and the phone is filled, so the missing
        // type alone brings this toast.
        QTest::newRow("no type") << ""
                                 << "1"
                                 << ""
                                 << ""
                                 << "" << QJsonObject{} << "Please enter the name and account type";
    }
    void save() {
        QFETCH(QString, type);
        QFETCH(QString, phone);
        QFETCH(QString, opening);
        QFETCH(QString, sortIndex);
        QFETCH(QString, pinCode);
        QFETCH(QJsonObject, sent);
        QFETCH(QString, toast);
        // Made before the save, so that it catches the toast whichever way the save ends.
        test::ToastRecorder toasts;
        auto* c = editor();
        c->nameController.setText("  ");  // spaces pass: the texts are not trimmed
        c->typeController.setText(type);
        c->phoneController.setText(phone);
        c->openingBalanceController.setText(opening);
        c->sortIndexController.setText(sortIndex);
        c->pinCodeController.setText(pinCode);
        // Runs the save to its end, so the checks below see the final toast, loading flag and
        // requests.
        test::await(c->saveHandler());
        // Compares the whole list: a second toast would fail the row as much as a wrong one.
        QCOMPARE(toasts.messages(), QStringList{toast});
        // Checked before the branch, because a refused save must clear the loading flag just as a
        // finished one does.
        QVERIFY(!c->isLoading());
        const auto posts = server->requestsTo("/accounts");
        // An empty object marks a refused row, so a row that expects a request has to list at
        // least one key.
        if (sent.isEmpty()) {
            QVERIFY(posts.isEmpty());
            QVERIFY(closed.isEmpty());
            return;
        }
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().method, QByteArray("POST"));
        const QJsonObject body = posts.first().json().toObject();
        // A missing key reads as undefined, which is not equal to null. The rows that expect null
        // therefore also prove that the key is in the body.
        for (auto it = sent.begin(); it != sent.end(); ++it) QCOMPARE(body.value(it.key()), it.value());
        QCOMPARE(body.value("_id"), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value("name").toString(), QStringLiteral("  "));
        // No row sets a location: "loc1" is what a new account gets under the session made in
        // init(). The edit in editPatches() keeps its own "loc2" instead.
        QCOMPARE(body.value("locations").toArray(), QJsonArray{"loc1"});
        QCOMPARE(body.value("customId"), QJsonValue(QJsonValue::Null));
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().id.value_or(QString()), QStringLiteral("new1"));
    }

    // An edit keeps the account's id and PATCHes; the form fills from the account.
    void editPatches() {
        // Uses recorded() and not editor(), so the arguments of an edit are the only ones the
        // controller is given.
        auto* c = recorded();
        // The phone is text here but has to leave as a number, and the location differs from the
        // session's "loc1" so that a replaced list would show.
        const QJsonObject account{{"_id", "a1"},
                                  {"name", "Asha"},
                                  {"type", "sundry-debtors"},
                                  {"phone", "9846"},
                                  {"openingBalance", 1500},
                                  {"locations", QJsonArray{"loc2"}},
                                  {"address", QJsonObject{{"pinCode", 695001}}}};
        c->setArguments(QVariantList{"/add-new-account", true, account.toVariantMap()});
        QVERIFY(c->isEdit());
        // The balance 1500 is shown with a decimal as "1500.0", the pin code as a plain whole
        // number.
        QCOMPARE(c->openingBalanceController.text(), QStringLiteral("1500.0"));
        QCOMPARE(c->pinCodeController.text(), QStringLiteral("695001"));
        // No field is touched before saving, so the body shows what filling the form and reading
        // it back does to the account.
        test::await(c->saveHandler());
        const auto sent = server->requestsTo("/accounts");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PATCH"));
        const QJsonObject body = sent.first().json().toObject();
        QCOMPARE(body.value("_id").toString(), QStringLiteral("a1"));
        // toInteger() gives 0 for a string, so a phone sent as the text "9846" would fail here.
        QCOMPARE(body.value("phone").toInteger(), 9846);
        QCOMPARE(body.value("locations").toArray(), QJsonArray{"loc2"});
        QCOMPARE(body.value("address").toObject().value("pinCode").toInteger(), 695001);
    }

    // A customer-only user gets the one customer type; "Add Account" keeps all 17.
    void permissions_data() {
        // "held" is what the user has; "gate" is what getPermissions(false) names, which may
        // include permissions the user lacks.
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QStringList>("gate");
        QTest::addColumn<int>("types");
        QTest::newRow("add account") << QStringList{"Add Account"} << QStringList{"Add Account"} << 17;
        QTest::newRow("only customers") << QStringList{"Add New Customer"}
                                        << QStringList{"Add Account", "Add New Customer"} << 1;
        // Holding neither permission does not shorten the list: it drops to one type only for a
        // user with "Add New Customer" and without "Add Account".
        QTest::newRow("neither") << QStringList{} << QStringList{"Add Account", "Add New Customer"} << 17;
    }
    void permissions() {
        QFETCH(QStringList, held);
        QFETCH(QStringList, gate);
        QFETCH(int, types);
        // Set before editor() makes the controller, so that anything it reads on creation already
        // belongs to this row's user.
        session->user.set(userWith(held));
        auto* c = editor();
        QCOMPARE(c->getPermissions(false), gate);
        QCOMPARE(c->typeList().size(), types);
        if (types == 1) QCOMPARE(c->typeList().first(), QStringLiteral("sundry-debtors"));
    }

    // The new-account dialog: a user who may add customers only is refused any other type with the
    // warning, and no form opens; every other case opens the form (behind its own gate).
    void newAccountDialog_data() {
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("opens");
        QTest::newRow("customers only, a supplier") << QStringList{"Add New Customer"} << "sundry-creditors" << false;
        QTest::newRow("customers only, a bank") << QStringList{"Add New Customer"} << "bank-accounts" << false;
        QTest::newRow("customers only, a customer") << QStringList{"Add New Customer"} << "sundry-debtors" << true;
        QTest::newRow("add account, a supplier") << QStringList{"Add Account"} << "sundry-creditors" << true;
        QTest::newRow("both, a supplier")
            << QStringList{"Add Account", "Add New Customer"} << "sundry-creditors" << true;
        // The refusal needs "Add New Customer" held without "Add Account". A user with neither
        // gets no warning from the dialog.
        QTest::newRow("neither, a supplier") << QStringList{} << "sundry-creditors" << true;
    }
    void newAccountDialog() {
        QFETCH(QStringList, held);
        QFETCH(QString, type);
        QFETCH(bool, opens);
        test::HostWindow host;
        QVERIFY(host.open({}, QSize(1366, 768), &AppPages::table()));
        // The user is set once the window has settled: nothing the opening starts may put another back.
        QVERIFY(test::queuedEventsHandled());
        session->user.set(userWith(held));
        // Starts recording only after the window has settled, so toasts from its opening are not
        // counted.
        test::ToastRecorder toasts;
        accounts_kit::addAccountDialog(type);
        // Lets queued work run before the checks; otherwise a missing dialog might only mean that
        // it had not opened yet.
        QVERIFY(test::queuedEventsHandled());
        QCOMPARE(host.nav()->isDialogOnTop(), opens);
        // This test never calls editor(), so a registered controller can only come from the opened
        // form. A refusal must not leave one behind.
        QCOMPARE(Registry::instance().isRegistered<AddNewAccountController>(), opens);
        // An opened form loads its pickers, and with no server behind this window their failure may
        // toast at any time: only the refusal's warning is this row's.
        if (opens)
            QVERIFY(!toasts.messages().contains(QStringLiteral("You have only added new customer permission")));
        else
            QCOMPARE(toasts.messages(), QStringList{"You have only added new customer permission"});
        if (opens) QVERIFY(host.nav()->back());
    }

    // The "Price Group" picker on both layouts: the group taken goes into the saved account.
    void priceGroupPicker_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(400, 800);
    }
    void priceGroupPicker() {
        QFETCH(QSize, size);
        session->user.set(userWith({QStringLiteral("Add Account")}));
        // Scripted before the page is pushed, since the page loads its groups by itself. One group
        // is inactive, so the answer holds more than a list of active groups would.
        server->on("/inventory/price-groups/get/all",
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true},
                       {"data", QJsonArray{QJsonObject{{"_id", "pg1"}, {"title", "Wholesale"}, {"isActive", true}},
                                           QJsonObject{{"_id", "pg2"}, {"title", "Old"}, {"isActive", false}}}}}));
        test::HostWindow host;
        QVERIFY(host.open({}, size, &AppPages::table()));
        // Keyboard focus works only in an active window, and the picker is about to be typed into.
        host.host()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.host()));
        fire(host.nav()->pushNamed(QStringLiteral("/add-new-account")));
        // Takes the controller the page registered. Calling editor() here would put another one,
        // and the page's fields would not be the ones saved. Its close callback is not recorded,
        // so this test checks the request alone.
        auto* c = Registry::instance().findIfRegistered<AddNewAccountController>();
        QVERIFY(c);
        PickerCore* picker = nullptr;
        QTRY_VERIFY((picker = test::shown<PickerCore>(host.host(), QStringLiteral("priceGroupField"))) != nullptr);
        auto* groups = Registry::instance().findIfRegistered<PriceGroupsController>();
        QVERIFY(groups);
        // Waits for both groups, the inactive one included, because typing before they arrive
        // would find nothing to offer.
        QTRY_COMPARE(groups->priceGroups.size(), 2);
        QVERIFY(test::pickFirstOffer(picker, QStringLiteral("Whole")));
        QCOMPARE(c->priceGroupController.text(), QStringLiteral("Wholesale"));
        test::saveSettled(host.host(), QStringLiteral("account_editor_price_group"));
        // The name and type are the least a save needs, and "Loans" asks for no phone.
        c->nameController.setText(QStringLiteral("Priced"));
        c->typeController.setText(QStringLiteral("Loans"));
        test::await(c->saveHandler());
        const auto posts = server->requestsTo("/accounts");
        QCOMPARE(posts.size(), 1);
        const QJsonValue group = posts.first().json().toObject().value("inventoryPriceGroup");
        // Accepts the group either as an object with an "_id" or as the bare id; both have to name
        // "pg1".
        QCOMPARE(group.isObject() ? group.toObject().value("_id").toString() : group.toString(), QStringLiteral("pg1"));
    }

    // Calls the list helpers directly, then takes a value in each picker and reads what it wrote
    // to its text controllers. No page is opened and no request is checked.
    void addressPickers() {
        QCOMPARE(accounts_kit::countryList().size(), 247);
        // Matching ignores case and looks anywhere in the name: "iNd" finds the "Ind" inside
        // "British Indian Ocean Territory" as well as at the start of "India".
        QCOMPARE(accounts_kit::dropDownSuggestions(accounts_kit::countryList(), "iNd"),
                 (QStringList{"British Indian Ocean Territory", "India", "Indonesia"}));
        // Empty text offers nothing, not the full list of 247.
        QVERIFY(accounts_kit::dropDownSuggestions(accounts_kit::countryList(), "").isEmpty());
        QCOMPARE(accounts_kit::stateCodeOf(indianStateList(), "Kerala"), QStringLiteral("32"));
        // An unknown state gives an empty code and not that of a near match.
        QCOMPARE(accounts_kit::stateCodeOf(indianStateList(), "Atlantis"), QString());
        // Taking a state writes its code; the country's callback sees the name.
        TextController state, code, country;
        QString seen;
        QStringList names;
        for (const auto& [k, n] : indianStateList()) names << n;
        // The test owns the picker through the unique_ptr. The text controllers it points to are
        // declared earlier and so are destroyed after it; keep that order.
        std::unique_ptr<accounts_kit::DropDownSearchField> picker(
            accounts_kit::StateDropdownSearch(names, indianStateList(), &code, &state, nullptr, nullptr));
        // One take() has to fill two controllers: the name goes to "state" and the code looked up
        // for it, "32", to "code".
        picker->take("Kerala");
        QCOMPARE(code.text(), QStringLiteral("32"));
        QCOMPARE(state.text(), QStringLiteral("Kerala"));
        std::unique_ptr<accounts_kit::DropDownSearchField> countries(accounts_kit::CountryDropDownSearch(
            accounts_kit::countryList(), nullptr, nullptr, &country, [&](const QString& n) { seen = n; }));
        countries->take("India");
        QCOMPARE(seen, QStringLiteral("India"));
        QCOMPARE(country.text(), QStringLiteral("India"));
    }
};

KEMORA_TEST_MAIN(TestAccountEditor)
}  // namespace tst_account_editor
#include "tst_account_editor.moc"
