// The session state: the permission test, the currency, the location switches, and its role as
// the session that the REST client and the services read (checked against a loopback server).
#include "app/data/api/base_api.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/secure_store.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QSignalSpy>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_userstate_controller {
using namespace kemora;
using kemora::test::ScriptedAnswer;

namespace {

// Both arguments are optional so that three states stay apart: an unset `admin`, a user with no
// role at all, and a user whose role holds an empty list. Passing an empty QStringList still
// creates the role; only an empty optional leaves it out.
UserModel userWith(std::optional<bool> admin, std::optional<QStringList> rolePermissions) {
    UserModel user;
    user.admin = admin;
    // The role is attached only when a list was given, even an empty one, so the rows "no role"
    // and "role without permissions" build different users.
    if (rolePermissions) {
        UserRoleModel role;
        role.permissions = *rolePermissions;
        user.role = role;
    }
    return user;
}

// Sets only the id and the name. The currency stays unset, and currencyOfTheLocation() relies on
// that for its fallback case.
LocationModel location(const QString& id, const QString& name) {
    LocationModel l;
    l.id = id;
    l.name = name;
    return l;
}

}  // namespace

// Most tests build a local controller, so no state passes from one to the next.
// isTheSessionOfTheRestClient() is the exception: it changes the registry, the secure store and
// the installation settings, which outlive the test, and undoes this at its end.
class TestUserstateController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The column names and types must match the QFETCH lines of permissionCheck(), since Qt Test
    // looks them up by name at run time and aborts on a mismatch.
    void permissionCheck_data() {
        QTest::addColumn<std::optional<bool>>("admin");
        QTest::addColumn<std::optional<QStringList>>("role");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("granted");
        const std::optional<QStringList> noRole;
        QTest::newRow("administrator, no role")
            << std::optional<bool>(true) << noRole << QStringList{"View Dashboard"} << true;
        // The administrator's answer does not depend on the list: asking for nothing is granted
        // here, while the same empty list gives false for the ordinary user in "empty list asked".
        QTest::newRow("administrator, empty list") << std::optional<bool>(true) << noRole << QStringList{} << true;
        QTest::newRow("administrator, unknown name")
            << std::optional<bool>(true) << noRole << QStringList{"Fly"} << true;
        QTest::newRow("no role") << std::optional<bool>(false) << noRole << QStringList{"View Dashboard"} << false;
        // An unset flag counts as not being an administrator, so the missing role decides and the
        // answer is false.
        QTest::newRow("admin unset, no role")
            << std::optional<bool>() << noRole << QStringList{"View Dashboard"} << false;
        QTest::newRow("role without permissions")
            << std::optional<bool>(false) << std::optional<QStringList>(QStringList{}) << QStringList{"View Dashboard"}
            << false;
        // With nothing asked there is nothing to match, so a user who does hold a permission is
        // still refused.
        QTest::newRow("empty list asked")
            << std::optional<bool>(false) << std::optional<QStringList>(QStringList{"View Dashboard"}) << QStringList{}
            << false;
        // The role holds "View Kot"; neither "View KOT" nor "view kot" equals it, so a comparison
        // that ignored case would turn this row true.
        QTest::newRow("exact case") << std::optional<bool>(false) << std::optional<QStringList>(QStringList{"View Kot"})
                                    << QStringList{"View KOT", "view kot"} << false;
        QTest::newRow("exact match") << std::optional<bool>(false)
                                     << std::optional<QStringList>(QStringList{"View Kot"}) << QStringList{"View Kot"}
                                     << true;
        // One match is enough: the role lacks "View All Accounts" but holds the second name asked,
        // and the check grants. Requiring all the names would fail this row.
        QTest::newRow("ampersand") << std::optional<bool>(false)
                                   << std::optional<QStringList>(QStringList{"Add Sale", "View Dr & Cr Accounts"})
                                   << QStringList{"View All Accounts", "View Dr & Cr Accounts"} << true;
        // Names are compared as they stand: the HTML entity is not decoded and the leading space
        // is not trimmed, so neither spelling equals the name held.
        QTest::newRow("no blank tolerance")
            << std::optional<bool>(false) << std::optional<QStringList>(QStringList{"View Dr & Cr Accounts"})
            << QStringList{"View Dr &amp; Cr Accounts", " View Dr & Cr Accounts"} << false;
    }
    void permissionCheck() {
        QFETCH(std::optional<bool>, admin);
        QFETCH(std::optional<QStringList>, role);
        QFETCH(QStringList, asked);
        QFETCH(bool, granted);
        UserstateController session;
        session.user.set(userWith(admin, role));
        QCOMPARE(session.handlePermissionCheck(asked), granted);
    }

    void currencyOfTheLocation() {
        // No location is selected yet, so the controller answers with its built-in rupee, whose
        // fields are checked down to the id.
        UserstateController session;
        CurrencyModel c = session.currency();
        QCOMPARE(c.id, std::optional<QString>("637f47f6cfbb3b0941f21ca0"));
        QCOMPARE(c.name, std::optional<QString>("Rupee"));
        QCOMPARE(c.shortName, std::optional<QString>("INR"));
        QCOMPARE(c.symbol, std::optional<QString>(QStringLiteral("₹")));
        QCOMPARE(c.isDecimalsAllowed, std::optional<bool>(true));

        // The currency is filled in before the location is selected, so the controller sees the
        // complete location at the moment of the change.
        LocationModel dubai = location("l2", "Dubai");
        CurrencyModel aed;
        aed.shortName = QStringLiteral("AED");
        aed.symbol = QStringLiteral("د.إ");
        aed.isDecimalsAllowed = true;
        dubai.currency = aed;
        session.selectedLocation.set(dubai);
        QCOMPARE(session.currency().shortName, std::optional<QString>("AED"));
        // A location without a currency falls back to the rupee again.
        session.selectedLocation.set(location("l3", "Kochi"));
        // Coming straight after the AED location, this also shows that the currency follows the
        // present selection and that the earlier one is not remembered.
        QCOMPARE(session.currency().shortName, std::optional<QString>("INR"));
    }

    void showLocationDataOnInvoice_data() {
        QTest::addColumn<std::optional<bool>>("flag");
        QTest::addColumn<bool>("expected");
        // A flag that was never sent reads as false, so the caller gets a plain bool and need not
        // handle the unset case.
        QTest::newRow("unset") << std::optional<bool>() << false;
        QTest::newRow("false") << std::optional<bool>(false) << false;
        QTest::newRow("true") << std::optional<bool>(true) << true;
    }
    void showLocationDataOnInvoice() {
        QFETCH(std::optional<bool>, flag);
        QFETCH(bool, expected);
        UserstateController session;
        BusinessModel b;
        b.showLocationDataOnInvoice = flag;
        session.business.set(b);
        QCOMPARE(session.showLocationDataOnInvoice(), expected);
    }

    void posLayout() {
        UserstateController session;
        QCOMPARE(session.getPosLayout(), 1);  // no POS settings
        // The POS settings exist here but are empty, a different path from the missing settings
        // above; both must end at layout 1.
        session.settingsModel.set(settingsModelFromJson(R"({"posSettings":{}})"));
        QCOMPARE(session.getPosLayout(), 1);  // no layout in them
        session.settingsModel.set(settingsModelFromJson(R"({"posSettings":{"posLayout":3}})"));
        QCOMPARE(session.getPosLayout(), 3);
    }

    void defaultLocation() {
        UserstateController session;
        // A location is selected beforehand so that a call that does nothing can be told from one
        // that clears the selection.
        session.selectedLocation.set(location("keep", "Kept"));
        int announced = 0;
        // Counts changes from here on. The subscription comes after the first set(), so selecting
        // "keep" is not counted.
        session.selectedLocation.subscribe(this, [&] { ++announced; });

        session.setDeafultLocation();  // no business locations at all
        BusinessModel b;
        // An empty list is not the same as an unset one: the optional holds a value, but there is
        // no first element to take.
        b.locations = QList<LocationModel>{};
        session.business.set(b);
        session.setDeafultLocation();  // an empty list
        QCOMPARE(session.selectedLocation().id, std::optional<QString>("keep"));
        QCOMPARE(announced, 0);

        b.locations = QList<LocationModel>{location("l1", "Main"), location("l2", "Branch")};
        session.business.set(b);
        session.setDeafultLocation();
        // The first entry in list order wins and replaces "keep", although a location was already
        // selected.
        QCOMPARE(session.selectedLocation().id, std::optional<QString>("l1"));
        QCOMPARE(announced, 1);
    }

    void initialValues() {
        UserstateController session;
        QCOMPARE(session.decimal(), 2);
        QCOMPARE(session.invoiceDesign(), 0);
        QVERIFY(session.token().isEmpty());
        QVERIFY(!session.isTestMode());
        QVERIFY(session.businessSettings().repairModuleSettings);
        // The previous check guards this dereference, because a failed QVERIFY returns from the
        // test function.
        QVERIFY(session.businessSettings().repairModuleSettings->formFieldLines);
        QVERIFY(session.businessSettings().crmModuleSettings->contactFormLines);
        // The contact form lines exist from the start but the lead sources are unset, so a reader
        // must test for a value before using them.
        QVERIFY(!session.businessSettings().crmModuleSettings->leadSources.has_value());
    }

    void isTheSessionOfTheRestClient() {
        test::TestServer server;
        test::ToastRecorder toasts;
        installation::reset();
        installation::setApiBaseUrl(server.baseUrl().toString() + "/api/v1");
        installation::setApiKey("k");
        auto memory = std::make_unique<MemorySecureStore>();
        // The raw pointer is taken before the move, which leaves `memory` null; it serves only for
        // the identity check below.
        SecureStore* expectedStore = memory.get();
        // The store is installed before the controller is created, since the controller's
        // `storage` is expected to be this very object.
        SecureStore::install(std::move(memory));

        // Registering the controller is what makes it the current session for the REST client;
        // nothing else here connects the two.
        auto* session = Registry::instance().putPermanent<UserstateController>();
        QVERIFY(session);
        QCOMPARE(session->storage, expectedStore);
        QCOMPARE(SessionAccess::current(), static_cast<const SessionAccess*>(session));

        server.on("api/v1/me", ScriptedAnswer::json(QJsonObject{{"success", true}}));
        QVERIFY(test::await(ApiReq::get("me")));
        QCOMPARE(server.requests.last().header("Authorization"),
                 QByteArray("Bearer"));  // "Bearer " trimmed by the parser

        // Sign-in: the next request carries the token and the chosen location.
        session->token.set("tok-1");
        session->selectedLocation.set(location("loc-9", "Main"));
        // The location reaches the query through withSessionLocation(), while the token goes into
        // the header of any request made with ApiReq.
        QVERIFY(test::await(ApiReq::get(services::withSessionLocation(ApiPath("me")))));
        QCOMPARE(server.requests.last().header("Authorization"), QByteArray("Bearer tok-1"));
        QCOMPARE(server.requests.last().rawQuery, QByteArray("location=loc-9"));

        // Test mode shows the exception's own text.
        server.on("api/v1/bad", ScriptedAnswer::raw("<html/>", 500, "text/html"));
        // An HTML body cannot be parsed as JSON, and with test mode on the toast begins with the
        // exception's name.
        session->isTestMode.set(true);
        QVERIFY(!test::await(ApiReq::get("bad")));
        QVERIFY(toasts.messages().last().startsWith("FormatException"));

        // The controller leaves first, because its `storage` points at the store dropped below.
        // `session` must not be used after this line.
        QVERIFY(Registry::instance().remove<UserstateController>(true));
        QCOMPARE(SessionAccess::current(), nullptr);
        SecureStore::install(nullptr);
        installation::reset();
    }
};

KEMORA_TEST_MAIN(TestUserstateController)
}  // namespace tst_userstate_controller
#include "tst_userstate_controller.moc"
