// Short number texts, numbers read from inputs, route arguments and the look-ups by id.
#include "app/helpers/form_helper.h"
#include "app/helpers/lookup_helpers.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/text_controller.h"
#include "tests/support/test_main.h"

#include <limits>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_form_helper {
using namespace kemora;

namespace {

// The name is optional so that a test can build a location that has an id but no name, as lookUps
// does with std::nullopt.
LocationModel location(const char* id, std::optional<QString> name) {
    LocationModel l;
    l.id = QString::fromLatin1(id);
    l.name = std::move(name);
    return l;
}

// Builds a non-admin whose rights come from the role alone. The role is filled even for an empty
// permission list, which is why inventoryLocations may write through clerk.role directly; tests of
// a user without a role construct UserModel themselves.
UserModel staff(const char* id, QStringList permissions) {
    UserModel u;
    u.id = QString::fromLatin1(id);
    u.admin = false;
    UserRoleModel role;
    role.permissions = std::move(permissions);
    u.role = role;
    return u;
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", so the two names must change together. Q_OBJECT in a .cpp needs the .moc include
// at the end of the file.
class TestFormHelper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shortNumbers_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2 << 7.0 << "7";
        QTest::newRow("whole 12") << 2 << 12.0 << "12";
        // -0.0 equals 0.0 in a comparison but keeps its sign bit, which number printing can show
        // as "-0"; the expected text has no sign.
        QTest::newRow("minus zero") << 2 << -0.0 << "0";
        QTest::newRow("negative whole") << 2 << -40.0 << "-40";
        QTest::newRow("fits") << 2 << 7.25 << "7.25";
        QTest::newRow("one digit") << 2 << 1.5 << "1.5";
        QTest::newRow("rounds up") << 2 << 7.256 << "7.26";
        QTest::newRow("rounds down") << 2 << 1.234 << "1.23";
        // Whether decimals are dropped depends on the input, not on the rounded result: 7.0 is
        // whole and gives "7", while 2.999 is rounded to two places and keeps its zeros as "3.00".
        QTest::newRow("carries") << 2 << 2.999 << "3.00";
        QTest::newRow("0 decimals half up") << 0 << 7.5 << "8";
        QTest::newRow("0 decimals half away, negative") << 0 << -7.5 << "-8";
        QTest::newRow("3 decimals, short") << 3 << 0.1 << "0.1";
        // Half of the shown text goes away from zero, whatever the binary value underneath.
        QTest::newRow("1.005 half") << 2 << 1.005 << "1.01";
        // The double nearest to 2.675 lies slightly below it, so rounding the stored value would
        // give 2.67. The expected 2.68 comes from rounding the decimal digits as they are shown.
        QTest::newRow("2.675 half") << 2 << 2.675 << "2.68";
        QTest::newRow("negative half") << 2 << -1.005 << "-1.01";
        // Rounding leaves only zeros, so the minus sign goes, but the two decimals stay.
        QTest::newRow("negative to zero") << 2 << -0.001 << "0.00";
        // The sum is 0.30000000000000004 as a double, too long for two decimals, so it is rounded
        // and keeps the trailing zero, unlike 1.5, which already fits and stays "1.5".
        QTest::newRow("0.1 + 0.2") << 2 << 0.1 + 0.2 << "0.30";
        QTest::newRow("tiny: exponent text has no point") << 2 << 1e-7 << "1e-7";
        // 1.5e-7 has a point in its short text and is rounded to "0.00", whereas the 1e-7 of the
        // row above passes through unchanged.
        QTest::newRow("tiny with a point") << 2 << 1.5e-7 << "0.00";
        QTest::newRow("tiny, many decimals") << 10 << 1e-7 << "1e-7";
        // 1e21 is beyond the range of a 64-bit integer (about 9.2e18), so whole numbers cannot be
        // printed by way of qint64.
        QTest::newRow("big whole") << 2 << 1e21 << "1000000000000000000000";
        QTest::newRow("nan") << 2 << std::numeric_limits<double>::quiet_NaN() << "NaN";
    }
    void shortNumbers() {
        QFETCH(int, decimals);
        QFETCH(double, value);
        // The number of decimals comes first here, while cleanDoubleDecimalsToString takes the
        // value first. Both are numbers, so a swap could convert silently.
        QTEST(cleanDoubleValueDecimals(decimals, value), "text");
    }

    void extensionDefaultsToTwo() {
        QCOMPARE(number_formatting::cleanDoubleDecimalsToString(7.256), QStringLiteral("7.26"));
        QCOMPARE(number_formatting::cleanDoubleDecimalsToString(7.256, 1), QStringLiteral("7.3"));
    }

    // Typed numbers: the input controllers' readers and the decimal readers of the forms. Qt reads
    // "inf" and "nan" as numbers; no field takes them (they made endless totals).
    void numbersFromInputs_data() {
        // One row drives four readers. asDouble is compared for the controller's double reader in
        // every row, and for the optional readers only where their flag is true; asInt is a filler
        // where hasInt is false.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("asDouble");
        QTest::addColumn<bool>("hasInt");
        QTest::addColumn<qint64>("asInt");
        QTest::addColumn<bool>("hasDecimal");   // readDecimalText: empty is 0
        QTest::addColumn<bool>("hasRequired");  // readRequiredDecimalText: empty is no number
        QTest::newRow("blanks") << "   " << 0.0 << false << qint64(0) << true << false;
        QTest::newRow("empty") << "" << 0.0 << false << qint64(0) << true << false;
        // Blanks around the number are ignored. 12.5 yields no integer at all, rather than being
        // cut to 12.
        QTest::newRow("decimal between blanks") << " 12.5 " << 12.5 << false << qint64(0) << true << true;
        QTest::newRow("whole") << " 42" << 42.0 << true << qint64(42) << true << true;
        QTest::newRow("negative") << "-3.25" << -3.25 << false << qint64(0) << true << true;
        // The double reader answers 0 for bad text as well as for empty text, so only the optional
        // readers can tell "abc" from a real zero.
        QTest::newRow("not a number") << "abc" << 0.0 << false << qint64(0) << false << false;
        QTest::newRow("lone point") << "." << 0.0 << false << qint64(0) << false << false;
        QTest::newRow("inf") << "inf" << 0.0 << false << qint64(0) << false << false;
        QTest::newRow("minus inf") << " -inf " << 0.0 << false << qint64(0) << false << false;
        QTest::newRow("nan") << "nan" << 0.0 << false << qint64(0) << false << false;
        QTest::newRow("NaN") << "NaN" << 0.0 << false << qint64(0) << false << false;
        // A double ends near 1.8e308, so 1e999 overflows and is refused like a typed "inf".
        QTest::newRow("past the largest double") << "1e999" << 0.0 << false << qint64(0) << false << false;
    }
    void numbersFromInputs() {
        QFETCH(QString, text);
        QFETCH(double, asDouble);
        QFETCH(bool, hasInt);
        QFETCH(qint64, asInt);
        QFETCH(bool, hasDecimal);
        QFETCH(bool, hasRequired);
        TextController c;
        c.setText(text);
        QCOMPARE(getDoubleFromInputController(c), asDouble);
        const std::optional<qint64> i = getIntFromInputController(c);
        // The flag is compared first because a failed QCOMPARE leaves the test function, so the
        // dereference below never meets an empty optional.
        QCOMPARE(i.has_value(), hasInt);
        if (hasInt) QCOMPARE(*i, asInt);
        const std::optional<double> decimal = readDecimalText(text);
        QCOMPARE(decimal.has_value(), hasDecimal);
        if (hasDecimal) QCOMPARE(*decimal, asDouble);
        const std::optional<double> required = readRequiredDecimalText(text);
        QCOMPARE(required.has_value(), hasRequired);
        if (hasRequired) QCOMPARE(*required, asDouble);
    }

    void routeArguments_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("ok");
        // The first entry decides whether the arguments belong to the page; the entries after it
        // do not prevent a match.
        QTest::newRow("own page") << QVariant(QVariantList{QStringLiteral("/add-purchase"), true, QVariantMap{}})
                                  << true;
        QTest::newRow("other page") << QVariant(QVariantList{QStringLiteral("/add-quotation"), true}) << false;
        QTest::newRow("empty list") << QVariant(QVariantList{}) << false;
        QTest::newRow("none") << QVariant() << false;
        // The right page name is not enough by itself: it has to be the first entry of a list.
        QTest::newRow("a bare text") << QVariant(QStringLiteral("/add-purchase")) << false;
    }
    void routeArguments() {
        QFETCH(QVariant, arguments);
        QTEST(verifyArgumentsHandler(QStringLiteral("/add-purchase"), arguments), "ok");
    }

    // A detail page's id read silently: the first argument as text, whatever else follows.
    void firstArgumentTexts_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QString>("text");
        QTest::newRow("an id") << QVariant(QVariantList{QStringLiteral("p1"), 7}) << QStringLiteral("p1");
        // An id that arrives as a number is converted to text, so 42 reads as "42".
        QTest::newRow("a number") << QVariant(QVariantList{42}) << QStringLiteral("42");
        QTest::newRow("empty list") << QVariant(QVariantList{}) << QString();
        QTest::newRow("none") << QVariant() << QString();
    }
    void firstArgumentTexts() {
        QFETCH(QVariant, arguments);
        QTEST(firstArgumentText(arguments), "text");
    }

    void lookUps() {
        // l2 exists without a name and zz does not exist, yet both read "N/A"; a caller that must
        // tell them apart needs locationFromId, which comes back empty only for zz.
        const QList<LocationModel> locations{location("l1", QStringLiteral("Kochi")), location("l2", std::nullopt)};
        QCOMPARE(locationNameFromId(locations, QStringLiteral("l1")), QStringLiteral("Kochi"));
        QCOMPARE(locationNameFromId(locations, QStringLiteral("l2")), QStringLiteral("N/A"));
        QCOMPARE(locationNameFromId(locations, QStringLiteral("zz")), QStringLiteral("N/A"));
        QVERIFY(!locationFromId(locations, QStringLiteral("zz")));
        // QCOMPARE wants the same type on both sides, hence the expected name wrapped in an
        // optional.
        QCOMPARE(locationFromId(locations, QStringLiteral("l1"))->name,
                 std::optional<QString>(QStringLiteral("Kochi")));

        UserModel anu = staff("u1", {});
        anu.name = QStringLiteral("Anu");
        QCOMPARE(userNameFromId({anu}, QStringLiteral("u1")), QStringLiteral("Anu"));
        QCOMPARE(userNameFromId({anu}, QStringLiteral("u2")), QStringLiteral("N/A"));
        QCOMPARE(userNameFromId({}, QStringLiteral("u1")), QStringLiteral("N/A"));

        PriceGroupModel retail;
        retail.id = QStringLiteral("p1");
        retail.title = QStringLiteral("Retail");
        PriceGroupModel untitled;
        untitled.id = QStringLiteral("p2");
        QCOMPARE(priceGroupNameFromId({retail, untitled}, QStringLiteral("p1")), QStringLiteral("Retail"));
        QCOMPARE(priceGroupNameFromId({retail, untitled}, QStringLiteral("p2")), QStringLiteral("N/A"));
        QCOMPARE(priceGroupNameFromId({retail}, QStringLiteral("p9")), QStringLiteral("N/A"));

        CurrencyModel rupee;
        rupee.symbol = QStringLiteral("₹");
        QCOMPARE(currencySymbolOf(rupee), QStringLiteral("₹"));
        QCOMPARE(currencySymbolOf(CurrencyModel()), QStringLiteral("N/A"));
    }

    void inventoryLocations() {
        const QList<LocationModel> all{location("l1", QStringLiteral("A")), location("l2", QStringLiteral("B")),
                                       location("l3", QStringLiteral("C"))};
        UserModel admin;
        // No role is assigned here, so all three locations come from the admin flag and not from
        // an access list.
        admin.admin = true;
        QCOMPARE(userInventoryLocations(admin, all).size(), 3);
        UserModel clerk = staff("u1", {});
        // The result follows the order of the role's list, not that of the locations: l3, gone, l1
        // gives l3, l1. An id without a matching location is skipped.
        clerk.role->inventoryAccessLocations = {QStringLiteral("l3"), QStringLiteral("gone"), QStringLiteral("l1")};
        const QList<LocationModel> seen = userInventoryLocations(clerk, all);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(*seen.at(0).id, QStringLiteral("l3"));
        QCOMPARE(*seen.at(1).id, QStringLiteral("l1"));
        UserModel noRole;
        QVERIFY(userInventoryLocations(noRole, all).isEmpty());
    }

    void orderVisibility_data() {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QString>("addedBy");
        QTest::addColumn<QString>("servedBy");
        QTest::addColumn<bool>("visible");
        // The user under test has the id "me", so with this permission an order is visible when
        // either addedBy or servedBy is "me".
        const QStringList own{QStringLiteral("View Own Orders")};
        QTest::newRow("admin") << QStringList() << true << "x"
                               << "y" << true;
        // Neither id matches the user: this permission does not depend on who handled the order.
        QTest::newRow("view all") << QStringList{QStringLiteral("View All Orders")} << false << "x"
                                  << "y" << true;
        QTest::newRow("own: served by me") << own << false << "x"
                                           << "me" << true;
        QTest::newRow("own: added by me") << own << false << "me"
                                          << "" << true;
        QTest::newRow("own: none of mine") << own << false << "x"
                                           << "y" << false;
        // Empty ids count as no match, so an order without recorded staff stays hidden from a user
        // limited to own orders.
        QTest::newRow("own: both empty") << own << false << ""
                                         << "" << false;
        // Both ids match, but ownership counts only together with a permission to view orders.
        QTest::newRow("no permission") << QStringList{QStringLiteral("Add Sale")} << false << "me"
                                       << "me" << false;
    }
    void orderVisibility() {
        QFETCH(QStringList, permissions);
        QFETCH(bool, admin);
        QFETCH(QString, addedBy);
        QFETCH(QString, servedBy);
        UserModel me = staff("me", permissions);
        // staff() clears the flag, so it is set afterwards; the admin row has no permissions and
        // passes by the flag alone.
        me.admin = admin;
        QTEST(PermissionHelper::orderEditingPermissionHandler(me, addedBy, servedBy), "visible");
        // Both order ids equal this user's id, so the refusal can only come from the absent role.
        // The check does not use the row's data and repeats for each row.
        UserModel noRole;
        noRole.id = QStringLiteral("me");
        QVERIFY(!PermissionHelper::orderEditingPermissionHandler(noRole, QStringLiteral("me"), QStringLiteral("me")));
    }
};

KEMORA_TEST_MAIN(TestFormHelper)
}  // namespace tst_form_helper
#include "tst_form_helper.moc"
