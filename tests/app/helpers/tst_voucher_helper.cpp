// Voucher helpers (series choice, amount in words, voucher mode), tax in and out of a price under the
// GST and VAT switches, status colours and the product card's price text.
#include "app/data/models/settings_model.h"
#include "app/helpers/product_price_text.h"
#include "app/helpers/repair_helpers.h"
#include "app/helpers/tax_helpers.h"
#include "app/helpers/voucher_helper.h"
#include "app/platform/session_access.h"
#include "tests/support/test_main.h"

#include <QJsonDocument>

// Runs the voucher, tax, repair colour and product price helpers on small hand-made models and
// compares their results with fixed texts, ids, amounts and colours. Most checks come in pairs: a
// slot ending in _data fills a table, and Qt Test calls the slot of the same name once per row.
// The builders in the unnamed namespace set just the fields a check needs. Tax is checked twice,
// with switches passed in and with switches read from an installed SettingsSession, which must be
// alive during the call. The metatype declarations let the models be table columns, and must stand
// at global scope before their first use there.
Q_DECLARE_METATYPE(kemora::VoucherModel)
Q_DECLARE_METATYPE(kemora::VoucherSeriesModel)

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_voucher_helper {
using namespace kemora;

namespace {

// The bytes are read as UTF-8 because amountInWords() passes the unit as toUtf8() data.
CurrencyModel currency(const char* name, const char* unit) {
    CurrencyModel c;
    c.name = QString::fromUtf8(name);
    c.smallestUnitName = QString::fromUtf8(unit);
    return c;
}

VoucherSeriesModel series(const char* id, const char* type, bool isDefault = false) {
    VoucherSeriesModel s;
    s.id = QString::fromLatin1(id);
    s.type = QString::fromLatin1(type);
    s.isDefault = isDefault;
    return s;
}

// Makes a voucher with one line, or with none when withLines is false. A null type leaves that
// side of the line without an account, which is a different case from having no line:
// voucher("receipt", nullptr, "Cash-in-hand") has a line with only a to account.
VoucherModel voucher(const char* type, const char* fromType, const char* toType, bool withLines = true) {
    VoucherModel v;
    v.type = QString::fromLatin1(type);
    if (!withLines) return v;
    TransactionModel line;
    if (fromType) {
        AccountModel a;
        a.type = QString::fromLatin1(fromType);
        line.from = a;
    }
    if (toType) {
        AccountModel a;
        a.type = QString::fromLatin1(toType);
        line.to = a;
    }
    v.transactionLines = QList<TransactionModel>{line};
    return v;
}

// A session holding only a settings document.
class SettingsSession : public SessionAccess {
public:
    // The settings are filled before install(), so whoever reaches this session finds the document
    // already in place.
    explicit SettingsSession(const QByteArray& json) {
        m_settings.set(settingsModelFromJson(json));
        install(this);
    }
    // The destructor body runs before the members are destroyed, so the session is taken out while
    // m_settings still exists.
    ~SettingsSession() override { uninstall(this); }
    QString sessionToken() const override { return {}; }
    bool sessionTestMode() const override { return false; }
    QString sessionLocationId() const override { return {}; }
    Rx<SettingsModel>* sessionSettings() const override { return &m_settings; }

private:
    // Mutable because sessionSettings() is const but hands out a pointer through which the
    // settings can be changed.
    mutable Rx<SettingsModel> m_settings;
};

}  // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end of the file, after the class, or the
// slots cannot be found and linked.
class TestVoucherHelper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void amountInWords_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("words");
        QTest::newRow("one") << 1.0 << "Paisa"
                             << "one Rupee";
        QTest::newRow("2.50") << 2.50 << "Paisa"
                              << "two Rupees and fifty Paisa";
        QTest::newRow("2.01") << 2.01 << "Paisa"
                              << "two Rupees and one Paisa";
        // Rounded to the smallest unit first: never "one hundred Paisa".
        QTest::newRow("2.995") << 2.995 << "Paisa"
                               << "three Rupees";
        // 199.9 Paisa rounds to 200, which carries into the whole part and leaves no fraction to
        // name.
        QTest::newRow("1.999") << 1.999 << "Paisa"
                               << "two Rupees";
        // No whole part: no leading " and ".
        QTest::newRow("0.75") << 0.75 << "Paisa"
                              << "seventy five Paisa";
        // A single unit stays singular; the s is added from two up, as in the forty Cents row.
        QTest::newRow("0.01 cent") << 0.01 << "Cent"
                                   << "one Cent";
        // The sign is dropped. The whole part has its own "and" before fifty, and a second one
        // joins the Paisa.
        QTest::newRow("negative is its absolute value") << -1250.05 << "Paisa"
                                                        << "one thousand two hundred and fifty Rupees and five Paisa";
        // The row name groups the digits as a lakh, but the words count in thousands and millions.
        QTest::newRow("1,00,000") << 100000.0 << "Paisa"
                                  << "one hundred thousand Rupees";
        // Each group of three digits is worded by itself with its own "and": 1 million, 234
        // thousand, 567.
        QTest::newRow("1234567")
            << 1234567.0 << "Paisa"
            << "one million two hundred and thirty four thousand five hundred and sixty seven Rupees";
        QTest::newRow("cents take an s") << 3.40 << "Cent"
                                         << "three Rupees and forty Cents";
        // The unit is in lower case here, so the rule against the s must not depend on the capital
        // letter.
        QTest::newRow("paisa never does") << 3.40 << "paisa"
                                          << "three Rupees and forty paisa";
        // Zero gives an empty text, not "zero Rupees".
        QTest::newRow("zero") << 0.0 << "Paisa"
                              << "";
        // 0.4 Paisa rounds to 0, so the result is the same empty text as for zero.
        QTest::newRow("below half a unit") << 0.004 << "Paisa"
                                           << "";
    }
    void amountInWords() {
        QFETCH(double, amount);
        QFETCH(QString, unit);
        QFETCH(QString, words);
        // The temporary from toUtf8() lives until the end of the full expression, so the pointer
        // is valid while currency() copies it.
        QCOMPARE(voucherAmountInWords(amount, currency("Rupee", unit.toUtf8().constData())), words);
    }

    void seriesChoice_data() {
        QTest::addColumn<QList<VoucherSeriesModel>>("loaded");
        QTest::addColumn<QStringList>("role");
        QTest::addColumn<QString>("expected");  // "" for nothing
        // The default stands in the middle on purpose: the first loaded (s1), the default (s2) and
        // the role's first choice (s3) are different ids, so a wrong rule shows. r1 is the default
        // of another type and must not be picked for a payment.
        const QList<VoucherSeriesModel> loaded = {
            series("s1", "Payment Voucher"), series("s2", "Payment Voucher", true), series("s3", "Payment Voucher"),
            series("r1", "Receipt Voucher", true)};
        QTest::newRow("role order, not the loaded default") << loaded << QStringList{"s3", "s1"} << "s3";
        // A default that the role lists wins over the role's own order, although s1 comes first.
        QTest::newRow("role lists a default") << loaded << QStringList{"s1", "s2"} << "s2";
        // The role's list holds nothing of the asked type, so the choice falls back to the loaded
        // series of that type and takes their default.
        QTest::newRow("role lists other types only") << loaded << QStringList{"r1"} << "s2";
        QTest::newRow("no role list") << loaded << QStringList{} << "s2";
        QTest::newRow("no default: the first")
            << QList<VoucherSeriesModel>{series("a", "Payment Voucher"), series("b", "Payment Voucher")}
            << QStringList{} << "a";
        // A series of another type is not a substitute, even when the role lists it.
        QTest::newRow("none of the type")
            << QList<VoucherSeriesModel>{series("r1", "Receipt Voucher")} << QStringList{"r1"} << "";
        QTest::newRow("nothing loaded") << QList<VoucherSeriesModel>{} << QStringList{"s1"} << "";
    }
    void seriesChoice() {
        QFETCH(QList<VoucherSeriesModel>, loaded);
        QFETCH(QStringList, role);
        QFETCH(QString, expected);
        const auto picked = pickVoucherSeries(QStringLiteral("Payment Voucher"), loaded, role);
        // No pick and a pick without an id both read as "" here. The series in the table all have
        // ids, so "" means no pick.
        QCOMPARE(picked ? picked->id.value_or(QString()) : QString(), expected);
    }

    void voucherMode_data() {
        QTest::addColumn<VoucherModel>("voucher");
        QTest::addColumn<QString>("mode");
        // A payment is judged by its from account. The to account is a bank, so reading the wrong
        // side would give "Bank".
        QTest::newRow("payment from cash") << voucher("payment", "Cash-in-hand", "Bank Accounts") << "Cash";
        QTest::newRow("Payment from bank") << voucher("Payment", "Bank Accounts", nullptr) << "Bank";
        // A receipt is judged by its to account, the reverse of a payment.
        QTest::newRow("receipt into bank") << voucher("receipt", "Cash-in-hand", "Bank Accounts") << "Bank";
        QTest::newRow("receipt into cash") << voucher("RECEIPT", nullptr, "Cash-in-hand") << "Cash";
        QTest::newRow("payment without lines") << voucher("payment", nullptr, nullptr, false) << "N/A";
        QTest::newRow("receipt without lines") << voucher("receipt", nullptr, nullptr, false) << "N/A";
        // The cash account on the other side does not stand in for the missing one.
        QTest::newRow("payment without a from account") << voucher("payment", nullptr, "Cash-in-hand") << "N/A";
        QTest::newRow("payment from a customer") << voucher("payment", "sundry-debtors", nullptr) << "N/A";
        // Both sides are cash, yet only payments and receipts have a mode.
        QTest::newRow("journal") << voucher("journal", "Cash-in-hand", "Cash-in-hand") << "N/A";
    }
    void voucherMode() {
        QFETCH(VoucherModel, voucher);
        QFETCH(QString, mode);
        QCOMPARE(getVoucherMode(voucher), mode);
    }

    void tax_data() {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("inc118");  // tax inside 118
        QTest::addColumn<double>("exc100");  // tax on 100
        // Tax inside 118 at 18% is 118 * 18 / 118 = 18, and tax on 100 is 100 * 18 / 100 = 18.
        QTest::newRow("GST, LGST") << true << false << "LGST" << 18.0 << 18.0 << 18.0;
        QTest::newRow("GST, IGST") << true << false << "IGST" << 18.0 << 18.0 << 18.0;
        QTest::newRow("GST, Domestic") << true << false << "Domestic" << 18.0 << 0.0 << 0.0;
        // With both switches on, GST decides. VAT alone would tax Domestic with 18, as the next
        // row shows.
        QTest::newRow("GST on, VAT ignored") << true << true << "Domestic" << 18.0 << 0.0 << 0.0;
        QTest::newRow("VAT, Domestic") << false << true << "Domestic" << 18.0 << 18.0 << 18.0;
        QTest::newRow("VAT, IGST") << false << true << "IGST" << 18.0 << 0.0 << 0.0;
        QTest::newRow("both off") << false << false << "LGST" << 18.0 << 0.0 << 0.0;
        QTest::newRow("rate 0") << true << false << "LGST" << 0.0 << 0.0 << 0.0;
    }
    void tax() {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(QString, type);
        QFETCH(double, rate);
        QFETCH(double, inc118);
        QFETCH(double, exc100);
        TaxSchemeModel scheme;
        scheme.value = rate;
        // Both fields are bool, so the order gst, vat matters: swapped values would still compile.
        const TaxSwitches switches{gst, vat};
        // A fixed tolerance is used since QCOMPARE on doubles is relative and gives no room around
        // an expected 0.
        QVERIFY(qAbs(tax_helpers::getProductTaxAmountFromIncTax(switches, &scheme, type, 118) - inc118) < 1e-9);
        QVERIFY(qAbs(tax_helpers::getProductTaxAmountFromExcTax(switches, &scheme, type, 100) - exc100) < 1e-9);
        // Without a scheme the tax is 0, whatever the switches and type of the row.
        QCOMPARE(tax_helpers::getProductTaxAmountFromExcTax(switches, nullptr, type, 100), 0.0);
    }
    // The session forms read the switches from the local settings document.
    void taxFollowsTheSettingsDocument() {
        TaxSchemeModel scheme;
        scheme.value = 18;
        {
            // The block ends this session before the next one is installed, so two are not
            // installed at once.
            SettingsSession s(R"({"tax":{"isGstEnable":true}})");
            QCOMPARE(tax_helpers::getProductTaxAmountFromExcTax(&scheme, QStringLiteral("IGST"), 100), 18.0);
            QCOMPARE(tax_helpers::getProductTaxAmountFromExcTax(&scheme, QStringLiteral("Domestic"), 100), 0.0);
        }
        {
            SettingsSession s(R"({"tax":{"isVatEnable":true}})");
            QCOMPARE(tax_helpers::getProductTaxAmountFromIncTax(&scheme, QStringLiteral("Domestic"), 118), 18.0);
        }
        // With no tax section both switches count as off.
        SettingsSession none("{}");
        QCOMPARE(tax_helpers::getProductTaxAmountFromExcTax(&scheme, QStringLiteral("LGST"), 100), 0.0);
    }

    void indicatorColor_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("colorText");  // of the record named "Open"
        QTest::addColumn<quint32>("argb");
        QTest::newRow("six digits opaque") << "Open"
                                           << "3bcf88" << 0xFF3BCF88u;
        QTest::newRow("0x six digits the same") << "Open"
                                                << "0x3bcf88" << 0xFF3BCF88u;
        // With eight digits the first two are the alpha, here 0x80; six digits get 0xFF.
        QTest::newRow("eight digits as written") << "Open"
                                                 << "803bcf88" << 0x803BCF88u;
        // A colour name is not read as a colour: an unreadable text gives the same fallback as an
        // unknown status.
        QTest::newRow("unreadable") << "Open"
                                    << "blue" << 0xFF043B87u;
        QTest::newRow("empty colour") << "Open"
                                      << "" << 0xFF043B87u;
        QTest::newRow("unknown status") << "Closed"
                                        << "3bcf88" << 0xFF043B87u;
        QTest::newRow("empty name") << ""
                                    << "3bcf88" << 0xFF043B87u;
    }
    void indicatorColor() {
        QFETCH(QString, name);
        QFETCH(QString, colorText);
        QFETCH(quint32, argb);
        RepairStatusModel open;
        open.name = QStringLiteral("Open");
        open.color = colorText;
        // QColor::rgba() returns the value as 0xAARRGGBB, so alpha is the top byte in the expected
        // numbers.
        QCOMPARE(repair_helpers::indicatorColorFor(name, {open}).rgba(), argb);
    }

    void spareStatusColors() {
        QCOMPARE(repair_helpers::getSpareStatusColor(QStringLiteral("Requested")).rgba(), 0xFFF6761Au);
        QCOMPARE(repair_helpers::getSpareStatusColor(QStringLiteral("Returned By Technician")).rgba(), 0xFFF6761Au);
        for (const char* green : {"Approved", "Allotted", "Used", "Return Received"})
            QCOMPARE(repair_helpers::getSpareStatusColor(QString::fromLatin1(green)).rgba(), 0xFF3BCF88u);
        QCOMPARE(repair_helpers::getSpareStatusColor(QStringLiteral("Rejected")).rgba(), 0xFFEB6363u);
        // Status names are matched with their case: "requested" is unknown and gives a fully
        // transparent colour.
        QCOMPARE(repair_helpers::getSpareStatusColor(QStringLiteral("requested")).alpha(), 0);
    }

    void itemPrice() {
        ProductModel product;
        // A product without variations shows a plain 0, without the two decimals a real price has.
        QCOMPARE(product_card::itemSalePriceText(product, QStringLiteral("₹")).text, QStringLiteral("₹ 0"));
        ProductVariationModel a, b;
        a.salePriceInc = 10;
        b.salePriceInc = 12.5;
        // Of 10 and 12.5 the card shows 12.5, written as 12.50.
        product.variationLines = QList<ProductVariationModel>{a, b};
        const auto price = product_card::itemSalePriceText(product, QStringLiteral("₹"));
        QCOMPARE(price.text, QStringLiteral("₹ 12.50"));
        QVERIFY(price.hasPrice);
    }
};

KEMORA_TEST_MAIN(TestVoucherHelper)
}  // namespace tst_voucher_helper
#include "tst_voucher_helper.moc"
