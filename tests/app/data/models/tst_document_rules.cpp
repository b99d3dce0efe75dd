// The computations of the sale documents and their neighbours, as tables: money compared as whole
// units, line pricing and the tax block, quotation lines with their own scheme, transaction sides and
// bill-by-bill allocation, the spare-part workflow and billing, project stages, kitchen tickets and
// tables, and a quotation printed as a sale.
#include "app/data/models/booking_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/money.h"
#include "app/data/models/order_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/sale_pricing.h"
#include "app/data/models/spare_part_model.h"
#include "app/data/models/transaction_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

#include <cmath>
#include <limits>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_document_rules {
using namespace kemora;
using namespace kemora::test;
using namespace kemora::sale_pricing;

namespace {

// An amount as text after rounding to 4 places, so that table cells compare as whole units.
QString units4(double value) {
    // Turns an amount into a whole number of ten-thousandths, so 4.76190476 and 4.7619 both give
    // "47619". Comparing these texts avoids failures caused by the last bits of a double.
    return QString::number(money::toUnits(value, 4));
}
// Expected cells take the same route as computed values. Text that is no number reads as 0, so a
// cell must hold a plain decimal with a point.
QString amount4(const QString& text) {
    return units4(text.toDouble());
}

// Null or an absent rate leaves the field unset, which is not the same as an empty code or a rate
// of 0: with 0 the product does have a tax scheme.
ProductModel productWith(const char* id, const char* taxId, std::optional<double> rate) {
    ProductModel p;
    if (id) p.id = QString::fromLatin1(id);
    p.name = QStringLiteral("Product %1").arg(QLatin1StringView(id ? id : "x"));
    if (taxId) p.taxId = QString::fromLatin1(taxId);
    if (rate) {
        TaxSchemeModel scheme;
        scheme.value = *rate;
        p.taxScheme = scheme;
    }
    return p;
}

// "code@rate:qty*price" lines, priced Exclusive without discount.
QList<sale_model::ItemLine> saleLines(const QString& spec, const QString& treatment, PriceMode mode) {
    // The price is read by the given mode: in "8517@18:2*118" the 118 already holds the tax when
    // the mode is Inclusive and gets it on top when Exclusive.
    QList<sale_model::ItemLine> lines;
    // Empty parts are skipped, so an empty text gives no lines instead of one line of zeros.
    for (const QString& item : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString code = item.section(QLatin1Char('@'), 0, 0);
        // Cuts in two steps: "8517@18:2*100" gives "18:2*100" after the @, and then "18" before
        // the colon.
        const double rate = item.section(QLatin1Char('@'), 1).section(QLatin1Char(':'), 0, 0).toDouble();
        const QString qtyPrice = item.section(QLatin1Char(':'), 1);
        const double qty = qtyPrice.section(QLatin1Char('*'), 0, 0).toDouble();
        const double price = qtyPrice.section(QLatin1Char('*'), 1).toDouble();
        sale_model::ItemLine line;
        // An empty code becomes null, so the product has no tax id at all. The Latin-1 copy is a
        // temporary that lives until this statement ends, which is enough because productWith
        // makes its own text from it.
        line.product = productWith("p", code.isEmpty() ? nullptr : code.toLatin1().constData(), rate);
        // The rate is taken from the product just built, so the line and the later tax block work
        // from the same figure.
        applyPrice(line, price, 0.0, qty, productTaxRate(line.product.get()), mode, treatment);
        lines.append(line);
    }
    return lines;
}

// Writes each summary as code@rate:taxable/tax, such as "8517@18:250/45", with "-" for a missing
// code. The entries keep the block's order, so the tables check that order too. The figures are
// read without a test and must be set.
QString summariesText(const sale_model::TaxData& block) {
    QStringList out;
    for (const auto& s : block.taxIdSummary) {
        out << QStringLiteral("%1@%2:%3/%4")
                   .arg(s.taxId.value_or(QStringLiteral("-")), QString::number(*s.taxPercentage),
                        QString::number(money::rounded(*s.taxableAmount, 4)),
                        QString::number(money::rounded(*s.taxAmount, 4)));
    }
    return out.join(QLatin1Char('|'));
}

// Writes each tax line as title, rate and amount, such as "SGST 9 23.4", joined in the block's
// order. No lines give an empty text.
QString taxLinesText(const sale_model::TaxData& block) {
    QStringList out;
    for (const auto& l : block.taxLines) {
        out << QStringLiteral("%1 %2 %3")
                   .arg(*l.title, QString::number(*l.percentage), QString::number(money::rounded(*l.amount, 4)));
    }
    return out.join(QLatin1Char('|'));
}

// A bill paid in full: due and paid are the same, so the allocation rows vary only by what is paid
// against the line's amount.
transaction_model::BbbmLine bill(double paid) {
    transaction_model::BbbmLine b;
    b.voucherId = QStringLiteral("pur");
    b.voucherNo = QStringLiteral("PUR");
    b.voucherType = QStringLiteral("Purchases");
    b.amountDue = paid;
    b.amountPaid = paid;
    return b;
}

}  // namespace

// Table-driven tests for the computations come first, then tests that run a workflow or a
// conversion once. Four of the latter start from records in documents.json, so a change to that
// fixture can move their expected values.
class TestDocumentRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moneyUnits_data();
    void moneyUnits();
    void linePricing_data();
    void linePricing();
    void linePricingMatrix_data();
    void linePricingMatrix();
    void taxBlock_data();
    void taxBlock();
    void taxBlockFields();
    void quotationLines_data();
    void quotationLines();
    void entrySides_data();
    void entrySides();
    void allocation_data();
    void allocation();
    void spareStart_data();
    void spareStart();
    void spareMoves_data();
    void spareMoves();
    void spareBilling();
    void spareFromRequest();
    void projectStages();
    void kitchenTicket();
    void tablesAndOrders();
    void quotationPrinted();
    void newDocuments();
};

void TestDocumentRules::moneyUnits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<qint64>("units");
    QTest::newRow("whole") << 12.0 << 2 << qint64(1200);
    // 1.005 has no exact double and is stored slightly below, so times 100 it falls just short of
    // 100.5. The result must still be 101, as the written number suggests.
    QTest::newRow("half up as written") << 1.005 << 2 << qint64(101);
    // Halves round away from zero, so a negative amount mirrors the positive one.
    QTest::newRow("half up negative") << -1.005 << 2 << qint64(-101);
    // Close to the half but truly below it: whatever lifts 1.005 must not lift this one.
    QTest::newRow("below half") << 2.344999 << 2 << qint64(234);
    // In doubles this sum is a little more than 0.3; the surplus must vanish in the units.
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << 2 << qint64(30);
    // The sum must give the same units as 30.3 written directly in the next row, which is what the
    // bill allocation relies on.
    QTest::newRow("sum at 4 places") << 10.1 + 20.2 << 4 << qint64(303000);
    QTest::newRow("four places") << 30.3 << 4 << qint64(303000);
    // Half of a ten-thousandth is the smallest amount that still counts as one unit at 4 places.
    QTest::newRow("fifth place rounds") << 0.00005 << 4 << qint64(1);
    QTest::newRow("tiny") << 1e-300 << 4 << qint64(0);
    // 2.5 gives 3, so halves do not go to the nearest even number.
    QTest::newRow("zero places") << 2.5 << 0 << qint64(3);
    // The units exceed 32 bits, so they have to stay qint64 all the way.
    QTest::newRow("large") << 123456789.12 << 2 << qint64(12345678912);
    // Not a number, infinity and amounts beyond the range of qint64 all give 0. Converting such a
    // double to an integer directly is undefined in C++.
    QTest::newRow("not a number") << std::nan("") << 2 << qint64(0);
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 2 << qint64(0);
    QTest::newRow("beyond range") << 1e300 << 2 << qint64(0);
}

void TestDocumentRules::moneyUnits() {
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(qint64, units);
    QCOMPARE(money::toUnits(value, places), units);
    // Rounding a rounded amount again must change nothing. The limit leaves out the extreme rows:
    // 1e12 at 4 places is 1e16 units, and from 2^53 on a double can no longer hold each whole
    // number.
    if (std::isfinite(value) && std::fabs(value) < 1e12) {
        QCOMPARE(money::toUnits(money::rounded(value, places), places), units);
    }
}

// The expected figures start from the price less the discount. Exclusive adds the rate on top of
// that; Inclusive divides it by 1 plus the rate to find the price without tax. The line's tax is
// the tax per unit times the quantity.
void TestDocumentRules::linePricing_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("treatment");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("qty");
    QTest::addColumn<QString>("taxPerUnit");
    QTest::addColumn<QString>("incTax");
    QTest::addColumn<QString>("excTax");
    QTest::addColumn<QString>("itemTax");

    // mode, treatment, rate, price, discount, qty -> tax per unit, price with tax, without tax, line's tax
    QTest::newRow("exc LGST 18") << "Exclusive"
                                 << "LGST" << 18.0 << 100.0 << 0.0 << 2.0 << "18"
                                 << "118"
                                 << "100"
                                 << "36";
    // The discount comes off before tax: 100 - 10 = 90, 18% of it is 16.2, together 106.2, and
    // three units carry 48.6.
    QTest::newRow("exc LGST 18 disc") << "Exclusive"
                                      << "LGST" << 18.0 << 100.0 << 10.0 << 3.0 << "16.2"
                                      << "106.2"
                                      << "90"
                                      << "48.6";
    QTest::newRow("exc LGST 0") << "Exclusive"
                                << "LGST" << 0.0 << 50.0 << 0.0 << 1.0 << "0"
                                << "50"
                                << "50"
                                << "0";
    QTest::newRow("exc IGST 5") << "Exclusive"
                                << "IGST" << 5.0 << 200.0 << 0.0 << 1.0 << "10"
                                << "210"
                                << "200"
                                << "10";
    QTest::newRow("exc IGST 5 disc") << "Exclusive"
                                     << "IGST" << 5.0 << 200.0 << 20.0 << 2.0 << "9"
                                     << "189"
                                     << "180"
                                     << "18";
    // At rate 0 a taxed treatment gives the same prices with and without tax, here 200 - 20 = 180.
    QTest::newRow("exc IGST 0 disc") << "Exclusive"
                                     << "IGST" << 0.0 << 200.0 << 20.0 << 2.0 << "0"
                                     << "180"
                                     << "180"
                                     << "0";
    // Quantities may be fractions: a tax of 2 per unit times 1.5 gives 3.
    QTest::newRow("exc Domestic 5") << "Exclusive"
                                    << "Domestic" << 5.0 << 40.0 << 0.0 << 1.5 << "2"
                                    << "42"
                                    << "40"
                                    << "3";
    QTest::newRow("exc Domestic 18 disc") << "Exclusive"
                                          << "Domestic" << 18.0 << 40.0 << 4.0 << 1.0 << "6.48"
                                          << "42.48"
                                          << "36"
                                          << "6.48";
    // Without a treatment the rate of 18 is ignored, and only the discount changes the price.
    QTest::newRow("exc none 18 disc") << "Exclusive"
                                      << "" << 18.0 << 100.0 << 5.0 << 2.0 << "0"
                                      << "95"
                                      << "95"
                                      << "0";
    QTest::newRow("exc none 5") << "Exclusive"
                                << "" << 5.0 << 100.0 << 0.0 << 1.0 << "0"
                                << "100"
                                << "100"
                                << "0";
    // A treatment that is named but not one of the taxed ones behaves like none at all.
    QTest::newRow("exc Intra GCC 5") << "Exclusive"
                                     << "Intra GCC" << 5.0 << 100.0 << 0.0 << 1.0 << "0"
                                     << "100"
                                     << "100"
                                     << "0";
    QTest::newRow("inc LGST 18") << "Inclusive"
                                 << "LGST" << 18.0 << 118.0 << 0.0 << 2.0 << "18"
                                 << "118"
                                 << "100"
                                 << "36";
    // In Inclusive mode the discount is taken from the price with tax: 118 - 11.8 = 106.2, and
    // 106.2 / 1.18 = 90, which leaves 16.2 of tax.
    QTest::newRow("inc LGST 18 disc") << "Inclusive"
                                      << "LGST" << 18.0 << 118.0 << 11.8 << 1.0 << "16.2"
                                      << "106.2"
                                      << "90"
                                      << "16.2";
    // 100 / 1.05 does not come out even: 95.2381 and 4.7619 are the figures at 4 places and still
    // add up to 100.
    QTest::newRow("inc LGST 5") << "Inclusive"
                                << "LGST" << 5.0 << 100.0 << 0.0 << 1.0 << "4.7619"
                                << "100"
                                << "95.2381"
                                << "4.7619";
    QTest::newRow("inc LGST 0 disc") << "Inclusive"
                                     << "LGST" << 0.0 << 80.0 << 8.0 << 1.0 << "0"
                                     << "72"
                                     << "72"
                                     << "0";
    QTest::newRow("inc IGST 5") << "Inclusive"
                                << "IGST" << 5.0 << 210.0 << 0.0 << 3.0 << "10"
                                << "210"
                                << "200"
                                << "30";
    QTest::newRow("inc IGST 5 disc") << "Inclusive"
                                     << "IGST" << 5.0 << 210.0 << 21.0 << 1.0 << "9"
                                     << "189"
                                     << "180"
                                     << "9";
    // 59 / 1.18 = 50, so the tax is 9 per unit and 4.5 for half a unit.
    QTest::newRow("inc IGST 18 fraction qty") << "Inclusive"
                                              << "IGST" << 18.0 << 59.0 << 0.0 << 0.5 << "9"
                                              << "59"
                                              << "50"
                                              << "4.5";
    QTest::newRow("inc Domestic 18") << "Inclusive"
                                     << "Domestic" << 18.0 << 59.0 << 0.0 << 1.0 << "9"
                                     << "59"
                                     << "50"
                                     << "9";
    QTest::newRow("inc Domestic 0") << "Inclusive"
                                    << "Domestic" << 0.0 << 59.0 << 0.0 << 1.0 << "0"
                                    << "59"
                                    << "59"
                                    << "0";
    // 115.5 - 10.5 = 105, which holds 5 of tax on 100; two units make 10.
    QTest::newRow("inc Domestic 5 disc") << "Inclusive"
                                         << "Domestic" << 5.0 << 115.5 << 10.5 << 2.0 << "5"
                                         << "105"
                                         << "100"
                                         << "10";
    QTest::newRow("inc none 18 disc") << "Inclusive"
                                      << "" << 18.0 << 59.0 << 9.0 << 1.0 << "0"
                                      << "50"
                                      << "50"
                                      << "0";
    // Nothing is taken out of an Inclusive price when the treatment is not taxed: all 105 is the
    // price without tax.
    QTest::newRow("inc Outside GCC 5") << "Inclusive"
                                       << "Outside GCC" << 5.0 << 105.0 << 0.0 << 1.0 << "0"
                                       << "105"
                                       << "105"
                                       << "0";
}

void TestDocumentRules::linePricing() {
    QFETCH(QString, mode);
    QFETCH(QString, treatment);
    QFETCH(double, rate);
    QFETCH(double, price);
    QFETCH(double, discount);
    QFETCH(double, qty);
    QFETCH(QString, taxPerUnit);
    QFETCH(QString, incTax);
    QFETCH(QString, excTax);
    QFETCH(QString, itemTax);

    // The mode goes through priceModeFromText, so the texts in the table must be ones that
    // function knows.
    const LinePrice p = priceLine(price, discount, rate, priceModeFromText(mode), treatment, qty);
    QCOMPARE(units4(p.taxPerUnit), amount4(taxPerUnit));
    QCOMPARE(units4(p.unitPriceIncTax), amount4(incTax));
    QCOMPARE(units4(p.unitPriceExcTax), amount4(excTax));
    QCOMPARE(units4(p.itemTax), amount4(itemTax));

    // The sale line takes the same figures, with the entered price and a "fixed" discount per unit.
    sale_model::ItemLine line;
    // The order of arguments differs from priceLine: here the quantity comes before the rate,
    // there it comes last and the discount is followed by the rate. All are doubles, so a mix-up
    // would compile and only show in the figures.
    applyPrice(line, price, discount, qty, rate, priceModeFromText(mode), treatment);
    // The entered price stays on the line as typed, before discount and in the mode it was typed
    // in, so it is compared directly and not after rounding.
    QCOMPARE(*line.unitPriceBeforeDiscount, price);
    QCOMPARE(*line.lineDiscountType, QStringLiteral("fixed"));
    QCOMPARE(*line.lineDiscountAmount, discount);
    QCOMPARE(*line.quantity, qty);
    // unitPrice is the price with tax even when the price was entered without it: 100 entered
    // Exclusive at 18% gives 118.
    QCOMPARE(units4(*line.unitPrice), amount4(incTax));
    QCOMPARE(units4(*line.unitPriceIncTax), amount4(incTax));
    QCOMPARE(units4(*line.unitPriceExcTax), amount4(excTax));
    QCOMPARE(units4(*line.itemTax), amount4(itemTax));
}

void TestDocumentRules::linePricingMatrix_data() {
    // Every mode x treatment x rate x discount, checked against what the prices must satisfy.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("treatment");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("discount");
    for (const char* mode : {"Inclusive", "Exclusive"}) {
        // The empty text stands for no treatment, and the row name shows it as "none".
        for (const char* treatment : {"LGST", "IGST", "Domestic", ""}) {
            // Two modes, four treatments, three rates and two discounts make 48 rows.
            for (double rate : {0.0, 5.0, 18.0}) {
                for (double discount : {0.0, 12.5}) {
                    QTest::addRow("%s %s %g%% disc %g", mode, *treatment ? treatment : "none", rate, discount)
                        << mode << treatment << rate << discount;
                }
            }
        }
    }
}

void TestDocumentRules::linePricingMatrix() {
    QFETCH(QString, mode);
    QFETCH(QString, treatment);
    QFETCH(double, rate);
    QFETCH(double, discount);
    // 236 is 200 plus 18%, so the undiscounted Inclusive row at 18% comes out even: 200 without
    // tax, 36 per unit and 108 for the three units.
    const double price = 236.0;
    const double qty = 3.0;
    const LinePrice p = priceLine(price, discount, rate, priceModeFromText(mode), treatment, qty);
    // Only these three treatments bring tax. With another one the applied rate is 0, whatever the
    // row's rate says.
    const bool taxed = treatment == QLatin1StringView("LGST") || treatment == QLatin1StringView("IGST") ||
                       treatment == QLatin1StringView("Domestic");
    const double applied = taxed ? rate : 0.0;
    // The discount is an amount per unit and comes off in the same way in both modes: 236 - 12.5 =
    // 223.5.
    QCOMPARE(units4(p.netPrice), units4(price - discount));
    // The entered price is the price with tax (Inclusive) or without it (Exclusive).
    QCOMPARE(units4(mode == QLatin1StringView("Inclusive") ? p.unitPriceIncTax : p.unitPriceExcTax),
             units4(price - discount));
    // With and without tax differ by the tax, which is the rate of the price without tax.
    QCOMPARE(units4(p.unitPriceIncTax - p.unitPriceExcTax), units4(p.taxPerUnit));
    // The base of the tax is the price without tax in both modes. Exclusive at 18% with discount:
    // 223.5 * 0.18 = 40.23 per unit, and 120.69 for the line.
    QCOMPARE(units4(p.unitPriceExcTax * applied / 100.0), units4(p.taxPerUnit));
    QCOMPARE(units4(p.itemTax), units4(p.taxPerUnit * qty));
    // Where no tax applies the amount must be zero at 4 places; in the other rows it must be
    // positive, which catches a rate that got lost on the way.
    if (!taxed || rate == 0.0)
        QCOMPARE(units4(p.itemTax), QStringLiteral("0"));
    else
        QVERIFY(p.itemTax > 0.0);
}

void TestDocumentRules::taxBlock_data() {
    QTest::addColumn<QString>("treatment");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("lines");  // code@rate:qty*price
    QTest::addColumn<QString>("totalTax");
    QTest::addColumn<QString>("totalTaxable");
    QTest::addColumn<QString>("taxMode");
    QTest::addColumn<QString>("summaries");
    QTest::addColumn<QString>("taxLines");

    // Five lines with two rates and a code that comes back. The taxable amounts 200, 200, 50, 20
    // and 10 add up to 480, the taxes 36, 10, 9, 1 and 1.8 to 57.8.
    const QString several = QStringLiteral("8517@18:2*100 8471@5:1*200 8517@18:1*50 8517@5:1*20 9983@18:1*10");
    // Summaries group by code and rate together: 8517 at 18% joins 200 and 50 into 250, but 8517
    // at 5% stays apart. Tax lines group by rate alone and split in halves: 45 + 1.8 = 46.8 at 18%
    // gives 23.4 each for SGST and CGST.
    QTest::newRow("LGST several codes") << "LGST"
                                        << "Exclusive" << several << "57.8"
                                        << "480"
                                        << "GST"
                                        << "8517@18:250/45|8471@5:200/10|8517@5:20/1|9983@18:10/1.8"
                                        << "SGST 9 23.4|CGST 9 23.4|SGST 2.5 5.5|CGST 2.5 5.5";
    // The summaries match those of LGST, but the tax of a rate is one line and not two halves:
    // 46.8 at 18% and 10 + 1 = 11 at 5%.
    QTest::newRow("IGST several codes") << "IGST"
                                        << "Exclusive" << several << "57.8"
                                        << "480"
                                        << "GST"
                                        << "8517@18:250/45|8471@5:200/10|8517@5:20/1|9983@18:10/1.8"
                                        << "IGST 18 46.8|IGST 5 11";
    // Domestic carries the same totals under the mode VAT, but neither summaries nor tax lines.
    QTest::newRow("Domestic totals only") << "Domestic"
                                          << "Exclusive" << several << "57.8"
                                          << "480"
                                          << "VAT"
                                          << ""
                                          << "";
    // Without a treatment the taxable total is still filled in, while the tax is 0 and the mode is
    // left unset, shown as "-".
    QTest::newRow("no treatment") << ""
                                  << "Exclusive" << several << "0"
                                  << "480"
                                  << "-"
                                  << ""
                                  << "";
    QTest::newRow("Outside GCC") << "Outside GCC"
                                 << "Exclusive" << several << "0"
                                 << "480"
                                 << "-"
                                 << ""
                                 << "";
    // Prices with tax are taken apart first: 2 * 118 = 236 holds 36 of tax on 200, and 2 * 105 =
    // 210 holds 10 on 200.
    QTest::newRow("LGST inclusive") << "LGST"
                                    << "Inclusive"
                                    << "8517@18:2*118 3926@5:2*105"
                                    << "46"
                                    << "400"
                                    << "GST"
                                    << "8517@18:200/36|3926@5:200/10"
                                    << "SGST 9 18|CGST 9 18|SGST 2.5 5|CGST 2.5 5";
    // A line at rate 0 is not dropped: it keeps its summary and a tax line with amount 0, and its
    // 120 counts towards the taxable total.
    QTest::newRow("rate 0 line") << "IGST"
                                 << "Exclusive"
                                 << "0401@0:3*40 8517@18:1*100"
                                 << "18"
                                 << "220"
                                 << "GST"
                                 << "0401@0:120/0|8517@18:100/18"
                                 << "IGST 0 0|IGST 18 18";
    // Lines without a code group with one another at the same rate, so two of 100 make a single
    // summary of 200.
    QTest::newRow("no code") << "LGST"
                             << "Exclusive"
                             << "@5:1*100 @5:1*100"
                             << "10"
                             << "200"
                             << "GST"
                             << "-@5:200/10"
                             << "SGST 2.5 5|CGST 2.5 5";
    // Even with no lines the treatment decides the mode, so the block says GST with both totals at
    // 0.
    QTest::newRow("no lines") << "LGST"
                              << "Exclusive"
                              << ""
                              << "0"
                              << "0"
                              << "GST"
                              << ""
                              << "";
}

void TestDocumentRules::taxBlock() {
    QFETCH(QString, treatment);
    QFETCH(QString, mode);
    QFETCH(QString, lines);
    QFETCH(QString, totalTax);
    QFETCH(QString, totalTaxable);
    QFETCH(QString, taxMode);
    QFETCH(QString, summaries);
    QFETCH(QString, taxLines);

    // The lines must be priced before the block is built, because the block works from what
    // taxInputs takes off them.
    const QList<sale_model::ItemLine> items = saleLines(lines, treatment, priceModeFromText(mode));
    double documentTotal = 0.0;
    // The total of the document is made from the prices with tax times the quantities, which must
    // be set on each line.
    for (const auto& l : items) documentTotal += *l.unitPriceIncTax * *l.quantity;
    TaxBlockFields fields;
    fields.documentTotal = documentTotal;
    const sale_model::TaxData block = buildTaxData(taxInputs(items), treatment, fields);

    QCOMPARE(units4(*block.totalTaxAmount), amount4(totalTax));
    QCOMPARE(units4(*block.totalTaxableAmount), amount4(totalTaxable));
    // Mode and treatment are unset together: for "Outside GCC" the block does not repeat the
    // treatment's text, it leaves the field out.
    QCOMPARE(block.taxMode.value_or(QStringLiteral("-")), taxMode);
    QCOMPARE(block.taxTreatment.value_or(QStringLiteral("-")),
             taxMode == QLatin1StringView("-") ? QStringLiteral("-") : treatment);
    QCOMPARE(summariesText(block), summaries);
    QCOMPARE(taxLinesText(block), taxLines);
    // No previous block was given, so the customer counts as "B2C". taxBlockFields covers the case
    // where there is one.
    QCOMPARE(*block.customerTreatment, QStringLiteral("B2C"));
    // Written, the block always carries both lists.
    const QJsonObject json = block.toJson();
    QVERIFY(json.value(QLatin1StringView("taxIdSummary")).isArray());
    QVERIFY(json.value(QLatin1StringView("taxLines")).isArray());
}

void TestDocumentRules::taxBlockFields() {
    sale_model::TaxData previous;
    previous.customerTreatment = QStringLiteral("B2B");
    TaxBlockFields fields;
    // The block is handed over as a bare pointer, so it has to stay alive until buildTaxData has
    // returned.
    fields.previous = &previous;
    fields.placeOfSupply = QStringLiteral("Kerala");
    fields.stateCode = QStringLiteral("32");
    fields.eWayBillNo = QStringLiteral("EWB-1");
    const auto block = buildTaxData(
        taxInputs(saleLines(QStringLiteral("8517@18:1*100"), QStringLiteral("LGST"), PriceMode::Exclusive)),
        QStringLiteral("LGST"), fields);
    // Taken over from the previous block instead of the "B2C" a new one gets. The place, state
    // code and e-way bill number come from the fields passed in.
    QCOMPARE(*block.customerTreatment, QStringLiteral("B2B"));
    QCOMPARE(*block.placeOfSupply, QStringLiteral("Kerala"));
    QCOMPARE(*block.stateCode, QStringLiteral("32"));
    QCOMPARE(*block.eWayBillNo, QStringLiteral("EWB-1"));
    QCOMPARE(*block.taxTreatment, QStringLiteral("LGST"));
}

void TestDocumentRules::quotationLines_data() {
    QTest::addColumn<QString>("treatment");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<double>("lineRate");     // the line's own scheme; -1: none
    QTest::addColumn<double>("productRate");  // the product's scheme, never used for a quotation line
    QTest::addColumn<QString>("excTax");
    QTest::addColumn<QString>("itemTax");
    QTest::addColumn<QString>("taxLines");
    // Two units of 100 at the line's 5% carry 10; at the product's 18% it would be 36.
    QTest::newRow("own 5 over product 18") << "IGST"
                                           << "Exclusive" << 5.0 << 18.0 << "100"
                                           << "10"
                                           << "IGST 5 10";
    // The entered price is 118 and holds the line's 18%, so 100 remains, and the tax of 36 splits
    // into two halves of 18.
    QTest::newRow("own 18 over product 5") << "LGST"
                                           << "Inclusive" << 18.0 << 5.0 << "100"
                                           << "36"
                                           << "SGST 9 18|CGST 9 18";
    // A scheme with rate 0 is a real choice and does not fall back to the product's 18%.
    QTest::newRow("own 0 over product 18") << "IGST"
                                           << "Exclusive" << 0.0 << 18.0 << "100"
                                           << "0"
                                           << "IGST 0 0";
    // With no scheme on the line the rate counts as 0 as well, and a tax line is still written,
    // with rate and amount 0.
    QTest::newRow("no own scheme") << "IGST"
                                   << "Exclusive" << -1.0 << 18.0 << "100"
                                   << "0"
                                   << "IGST 0 0";
    // With no treatment even the line's own 18% brings no tax, and there are no tax lines.
    QTest::newRow("own 18 untaxed") << ""
                                    << "Exclusive" << 18.0 << 18.0 << "100"
                                    << "0"
                                    << "";
}

void TestDocumentRules::quotationLines() {
    QFETCH(QString, treatment);
    QFETCH(QString, mode);
    QFETCH(double, lineRate);
    QFETCH(double, productRate);
    QFETCH(QString, excTax);
    QFETCH(QString, itemTax);
    QFETCH(QString, taxLines);

    quotation_model::ItemLine line;
    line.product = productWith("p1", "8517", productRate);
    // A negative rate in the table leaves the scheme unset, which is a different case from a
    // scheme of 0.
    if (lineRate >= 0) {
        TaxSchemeModel scheme;
        scheme.value = lineRate;
        line.taxScheme = scheme;
    }
    // The marker -1 is raised to 0 in the price below, as it would otherwise turn an Inclusive
    // price into 99.
    const PriceMode priceMode = priceModeFromText(mode);
    // 2 units: 100 before tax each (Exclusive), or 100 plus the line's tax (Inclusive).
    const double price = priceMode == PriceMode::Exclusive ? 100.0 : 100.0 * (100.0 + std::max(lineRate, 0.0)) / 100.0;
    // Unlike the overload for sale lines, this one takes no rate: it finds it on the quotation
    // line, so the scheme has to be set before this call.
    applyPrice(line, price, 0.0, 2.0, priceMode, treatment);
    QCOMPARE(units4(*line.unitPriceExcTax), amount4(excTax));
    QCOMPARE(units4(*line.itemTax), amount4(itemTax));
    const auto block = buildTaxData(taxInputs(QList<quotation_model::ItemLine>{line}), treatment);
    QCOMPARE(taxLinesText(block), taxLines);
}

void TestDocumentRules::entrySides_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("side");  // 1 debit, -1 credit, 0 none
    // For these types the type alone decides. The account "x" is neither "a" nor "b", and the
    // entry is a debit all the same.
    for (const char* t : {"debit", "sale", "purchaseReturn", "expensePurchaseReturn", "journalDebit"})
        QTest::addRow("%s", t) << t << "a"
                               << "b"
                               << "x" << 1;
    // The opposite group: a credit whatever the account, so a return lies on the other side from
    // the document it reverses.
    for (const char* t : {"credit", "purchase", "saleReturn", "expensePurchase", "journalCredit"})
        QTest::addRow("%s", t) << t << "a"
                               << "b"
                               << "x" << -1;
    // For payments and receipts the account decides: the one the money goes to is debited, the one
    // it comes from is credited.
    QTest::newRow("payment to") << "payment"
                                << "cash"
                                << "sup"
                                << "sup" << 1;
    QTest::newRow("payment from") << "payment"
                                  << "cash"
                                  << "sup"
                                  << "cash" << -1;
    QTest::newRow("receipt to") << "receipt"
                                << "cust"
                                << "bank"
                                << "bank" << 1;
    QTest::newRow("receipt from") << "receipt"
                                  << "cust"
                                  << "bank"
                                  << "cust" << -1;
    // An account on neither end of the receipt has no side, and its amount counts as 0.
    QTest::newRow("receipt elsewhere") << "receipt"
                                       << "cust"
                                       << "bank"
                                       << "other" << 0;
    // With the same account on both ends, "to" is looked at first, so the entry is a debit and
    // does not cancel out.
    QTest::newRow("advance both sides") << "receipt"
                                        << "cust"
                                        << "cust"
                                        << "cust" << 1;
    QTest::newRow("payment no accounts") << "payment"
                                         << ""
                                         << ""
                                         << "x" << 0;
    QTest::newRow("unknown type") << "transfer"
                                  << "a"
                                  << "b"
                                  << "a" << 0;
    QTest::newRow("no type") << ""
                             << "a"
                             << "b"
                             << "a" << 0;
}

void TestDocumentRules::entrySides() {
    QFETCH(QString, type);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, account);
    QFETCH(int, side);
    TransactionModel t;
    // Empty cells leave the fields unset, so the rows without a type or accounts test missing
    // values and not empty texts.
    if (!type.isEmpty()) t.type = type;
    if (!from.isEmpty()) t.from.emplace().id = from;
    if (!to.isEmpty()) t.to.emplace().id = to;
    t.amount = 250.0;
    const auto got = transaction_model::entrySide(t, account);
    // The side becomes a number so that it can serve as the sign of the amount at the end of the
    // test.
    const int gotSide = got == transaction_model::EntrySide::Debit    ? 1
                        : got == transaction_model::EntrySide::Credit ? -1
                                                                      : 0;
    QCOMPARE(gotSide, side);
    // With an amount of 250 a debit gives 250, a credit -250 and no side 0.
    QCOMPARE(transaction_model::signedAmount(t, account), 250.0 * side);
}

void TestDocumentRules::allocation_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QList<double>>("paid");
    QTest::addColumn<int>("state");  // 0 balanced, 1 not fully used, 2 over used
    QTest::addColumn<QString>("rest");
    // Doubles cannot hold these fractions exactly, so a plain comparison could find a rest. In
    // units of the fourth place it is 101000 + 202000 = 303000, and the line is balanced.
    QTest::newRow("10.1 + 20.2 against 30.3") << 30.3 << QList<double>{10.1, 20.2} << 0 << "0";
    QTest::newRow("0.1 + 0.2 against 0.3") << 0.3 << QList<double>{0.1, 0.2} << 0 << "0";
    // Two parts of 33.3333 and one of 33.3334 fill the 100 exactly at 4 places.
    QTest::newRow("thirds") << 100.0 << QList<double>{33.3333, 33.3333, 33.3334} << 0 << "0";
    QTest::newRow("not fully used") << 30.31 << QList<double>{10.1, 20.2} << 1 << "0.01";
    QTest::newRow("over used") << 30.3 << QList<double>{10.1, 20.21} << 2 << "-0.01";
    // 20.20004 rounds to 202000 units, so a difference below the fourth place does not count as
    // over used.
    QTest::newRow("below the fourth place") << 30.3 << QList<double>{10.1, 20.20004} << 0 << "0";
    // 20.2001 is 202001 units, one more than is there, and a single unit is enough to make the
    // line over used. The rest is then negative.
    QTest::newRow("at the fourth place") << 30.3 << QList<double>{10.1, 20.2001} << 2 << "-0.0001";
    // An empty list of bills is balanced only when there is nothing to use; the 5 of the next row
    // stay as the rest.
    QTest::newRow("no bills, nothing to use") << 0.0 << QList<double>{} << 0 << "0";
    QTest::newRow("no bills") << 5.0 << QList<double>{} << 1 << "5";
}

void TestDocumentRules::allocation() {
    QFETCH(double, amount);
    QFETCH(QList<double>, paid);
    QFETCH(int, state);
    QFETCH(QString, rest);
    TransactionModel line;
    line.amount = amount;
    line.isBbbmEnabled = true;
    QList<transaction_model::BbbmLine> bills;
    for (double p : paid) bills.append(bill(p));
    line.bbbmLines = bills;
    // The cast ties the table to the order of the enumerators: balanced, not fully used, over
    // used. Moving them would change what the numbers in the rows mean.
    QCOMPARE(static_cast<int>(transaction_model::allocationState(line)), state);
    QCOMPARE(units4(transaction_model::unallocatedAmount(line)), amount4(rest));
    // The same line read back from JSON gives the same answer.
    QCOMPARE(static_cast<int>(transaction_model::allocationState(TransactionModel::fromJson(line.toJson()))), state);
}

void TestDocumentRules::spareStart_data() {
    QTest::addColumn<bool>("hasSettings");
    QTest::addColumn<QVariant>("approval");  // invalid: no word on it
    QTest::addColumn<QVariant>("defaultStatus");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no settings") << false << QVariant() << QVariant() << "Requested";
    // Approval is needed unless the settings plainly say it is not, so a missing answer also
    // starts at "Requested" and the default status is ignored.
    QTest::newRow("no word on approval") << true << QVariant() << QVariant(QStringLiteral("Allotted")) << "Requested";
    // Approval outweighs the default: a spare cannot start as "Used" while someone still has to
    // approve it.
    QTest::newRow("approval required") << true << QVariant(true) << QVariant(QStringLiteral("Used")) << "Requested";
    QTest::newRow("not required, default")
        << true << QVariant(false) << QVariant(QStringLiteral("Allotted")) << "Allotted";
    // Without approval and without a default the spare counts as "Used" at once. An empty default
    // text, in the next row, is treated like a missing one.
    QTest::newRow("not required, no default") << true << QVariant(false) << QVariant() << "Used";
    QTest::newRow("not required, empty default") << true << QVariant(false) << QVariant(QString()) << "Used";
}

void TestDocumentRules::spareStart() {
    QFETCH(bool, hasSettings);
    QFETCH(QVariant, approval);
    QFETCH(QVariant, defaultStatus);
    QFETCH(QString, expected);
    business_settings_model::SpareParts settings;
    // An invalid QVariant leaves the setting unset, which keeps "no answer" apart from false.
    if (approval.isValid()) settings.isApprovalRequired = approval.toBool();
    if (defaultStatus.isValid()) settings.defaultStatus = defaultStatus.toString();
    // A null pointer is an allowed argument and stands for a business without spare-part settings.
    QCOMPARE(spare_part_model::initialSpareStatus(hasSettings ? &settings : nullptr), expected);
}

// The path the rows describe is Requested, Approved, Allotted, Received By Technician, and then
// either Used, or Returned By Technician and Return Received. The approver moves the spare up to
// Allotted and takes returns back; the servicer does the steps between. Rejecting is possible
// until it is allotted.
void TestDocumentRules::spareMoves_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("approver");
    QTest::addColumn<bool>("servicer");
    QTest::addColumn<QStringList>("moves");
    const QStringList none;
    QTest::newRow("requested, approver") << "Requested" << true << false << QStringList{"Approved", "Rejected"};
    QTest::newRow("requested, servicer") << "Requested" << false << true << none;
    QTest::newRow("approved, approver") << "Approved" << true << false << QStringList{"Allotted", "Rejected"};
    QTest::newRow("approved, servicer") << "Approved" << false << true << none;
    QTest::newRow("allotted, approver") << "Allotted" << true << false << none;
    QTest::newRow("allotted, servicer") << "Allotted" << false << true << QStringList{"Received By Technician"};
    QTest::newRow("received, servicer") << "Received By Technician" << false << true
                                        << QStringList{"Used", "Returned By Technician"};
    QTest::newRow("received, approver") << "Received By Technician" << true << false << none;
    QTest::newRow("returned, approver") << "Returned By Technician" << true << false << QStringList{"Return Received"};
    QTest::newRow("returned, servicer") << "Returned By Technician" << false << true << none;
    // Used, Rejected and Return Received are final: not even someone with both roles can move on
    // from them.
    QTest::newRow("used, both") << "Used" << true << true << none;
    QTest::newRow("rejected, both") << "Rejected" << true << true << none;
    QTest::newRow("return received, both") << "Return Received" << true << true << none;
    // Holding both roles adds up the moves of each, and from this state only the servicer has one.
    QTest::newRow("allotted, both") << "Allotted" << true << true << QStringList{"Received By Technician"};
    QTest::newRow("requested, both") << "Requested" << true << true << QStringList{"Approved", "Rejected"};
    QTest::newRow("requested, neither") << "Requested" << false << false << none;
    QTest::newRow("unknown state") << "Lost" << true << true << none;
}

void TestDocumentRules::spareMoves() {
    QFETCH(QString, current);
    QFETCH(bool, approver);
    QFETCH(bool, servicer);
    QFETCH(QStringList, moves);
    // The first flag is the approver and the second the servicer. Both are bool, so swapping them
    // would compile.
    const spare_part_model::SpareActor actor{approver, servicer};
    // The lists are compared in order, so the sequence in which the moves are offered is part of
    // the result.
    QCOMPARE(spare_part_model::allowedSpareMoves(current, actor), moves);
    for (const QString& to : moves) QVERIFY(spare_part_model::canMoveSpare(current, to, actor));
    // Someone with neither role may not set "Used" from any state in the table, the received one
    // included.
    QVERIFY(!spare_part_model::canMoveSpare(current, QStringLiteral("Used"), {false, false}));

    // The servicer role comes from the job sheet.
    JobSheetModel js;
    js.servicer.emplace().id = QStringLiteral("u2");
    QVERIFY(job_sheet_model::isServicer(js, QStringLiteral("u2")));
    QVERIFY(!job_sheet_model::isServicer(js, QStringLiteral("u1")));
    // An empty user id must not pass as the servicer, so a missing login gains no rights on the
    // sheet.
    QVERIFY(!job_sheet_model::isServicer(js, QString()));
}

void TestDocumentRules::spareBilling() {
    // Null leaves the status unset. Unset, empty and "Used" are billed; a spare still on its way
    // or returned is not.
    const char* states[] = {nullptr, "", "Used", "Requested", "Approved", "Returned By Technician", "Return Received"};
    QList<SparesUsedModel> spares;
    int n = 0;
    for (const char* state : states) {
        SparesUsedModel s;
        // The counter goes up here, so the id uses the old value and the note and hidden flag
        // below use the new one: "sp1" carries "note 2" and is the hidden one.
        s.id = QStringLiteral("sp%1").arg(n++);
        if (state) s.currentStatus = QString::fromLatin1(state);
        s.item = productWith("prod3", "8517", 18.0);
        s.qty = 1.5;
        s.cost = 1800.0;
        s.salePrice = 2950.0;
        s.lineNote = QStringLiteral("note %1").arg(n);
        s.isHidden = n == 2;
        spares.append(s);
    }
    QStringList billed;
    for (const SparesUsedModel& s : spare_part_model::billableSpares(spares)) billed << *s.id;
    QCOMPARE(billed, (QStringList{"sp0", "sp1", "sp2"}));

    const QList<sale_model::ItemLine> lines = saleLinesFromSpares(spares, QStringLiteral("LGST"));
    QCOMPARE(lines.size(), 3);
    // The second line comes from "sp1", whose status is empty and whose hidden flag is set, so the
    // flag can be seen to reach the sale line.
    const sale_model::ItemLine& line = lines.at(1);
    QCOMPARE(*line.product->id, QStringLiteral("prod3"));
    QCOMPARE(*line.quantity, 1.5);
    QCOMPARE(units4(*line.unitPriceIncTax), amount4("2950"));  // the sale price, tax included
    // 2950 / 1.18 = 2500 without tax, which leaves 450 of tax per unit.
    QCOMPARE(units4(*line.unitPriceExcTax), amount4("2500"));
    // 450 times the quantity of 1.5.
    QCOMPARE(units4(*line.itemTax), amount4("675"));
    // The cost is passed on per unit and is not multiplied by the quantity.
    QCOMPARE(*line.unitPurchasePrice, 1800.0);
    QCOMPARE(*line.sellLineNote, QStringLiteral("note 2"));
    QCOMPARE(*line.isHidden, true);
    // The line is a complete sale line: it reads back without a missing required key.
    QList<RecordIssue> issues;
    sale_model::ItemLine::fromJson(line.toJson(), &issues);
    // Issues inside the product are let through, since the test product has only a few fields set.
    // An issue on the line itself fails and shows its path.
    for (const RecordIssue& i : issues)
        QVERIFY2(i.path.startsWith(QLatin1StringView("$.product.")), qPrintable(i.path));
    // Untaxed, the whole price is the price without tax.
    QCOMPARE(units4(*saleLinesFromSpares(spares, QString()).at(0).unitPriceExcTax), amount4("2950"));
}

void TestDocumentRules::spareFromRequest() {
    SpareRequestModel request =
        SpareRequestModel::fromJson(fixtureObject(QStringLiteral("documents.json"), QStringLiteral("spareRequest")));
    // The spare line starts out at "Requested" with a single log entry and takes the id and name
    // of the product with it.
    const SparesUsedModel line = spare_part_model::spareLineFromRequest(request);
    QCOMPARE(*line.id, QStringLiteral("sp1"));
    QCOMPARE(*line.currentStatus, QStringLiteral("Requested"));
    QCOMPARE(line.logs.size(), 1);
    QCOMPARE(*line.item->id, QStringLiteral("prod3"));
    QCOMPARE(*line.item->name, QStringLiteral("Display A15"));
}

void TestDocumentRules::projectStages() {
    const ProjectStageGroupModel group =
        ProjectStageGroupModel::fromJson(fixtureObject(QStringLiteral("documents.json"), QStringLiteral("stageGroup")));
    ProjectModel project;
    // Only the id is set, because the id is what tells whether a stage is already in the project.
    ProjectStageModel existing;
    existing.id = QStringLiteral("st1");
    // The result is the message to show; an empty text means the stage was added.
    QCOMPARE(project_model::addStage(project, &existing, 20.0, std::nullopt), QString());
    // "st1" is already there: only "st3" is copied, not completed, with its percentage and tasks.
    QCOMPARE(project_model::appendStagesFromGroup(project, group), 1);
    // One stage was there and one came from the group, so new stages go to the end and the
    // existing one keeps its place.
    QCOMPARE(project.stages.size(), 2);
    QCOMPARE(*project.stages.at(1).stage->id, QStringLiteral("st3"));
    QCOMPARE(*project.stages.at(1).percentage, 30.0);
    QCOMPARE(*project.stages.at(1).isCompleted, false);
    QVERIFY(project.stages.at(1).tasks.has_value());
    // Adding the same group again changes nothing, because its stages are all found in the project
    // by now.
    QCOMPARE(project_model::appendStagesFromGroup(project, group), 0);

    // The stage comes as a pointer so that "none chosen" can be passed as null; this is refused
    // even though a percentage is given.
    QCOMPARE(project_model::addStage(project, nullptr, 10.0, std::nullopt),
             QStringLiteral("Please Select Stage First"));
    // "st1" is in the project already, yet the message is about the percentage, so that check
    // comes before the one for duplicates.
    QCOMPARE(project_model::addStage(project, &existing, std::nullopt, std::nullopt),
             QStringLiteral("Please enter percentage"));
    QCOMPARE(project_model::addStage(project, &existing, 10.0, std::nullopt),
             QStringLiteral("Stage Already Exist,Please Remove Existing One Before"));
    // None of the three refused calls may leave anything behind in the list.
    QCOMPARE(project.stages.size(), 2);
}

void TestDocumentRules::kitchenTicket() {
    // The fixture's order brings two lines and the one added below makes three; the ticket must
    // keep them in the same order.
    OrderModel order = OrderModel::fromJson(fixtureObject(QStringLiteral("documents.json"), QStringLiteral("order")));
    order.itemLines.append(sale_model::ItemLine());  // a line without a product
    order.itemLines.last().quantity = 3.0;
    const KotModel kot = order_model::kotFromOrder(order);
    // An order can hold several ticket numbers, and the ticket shows them joined with a comma and
    // a blank.
    QCOMPARE(*kot.kotNo, QStringLiteral("K-12, K-13"));
    QCOMPARE(kot.date, order.date);
    QCOMPARE(*kot.order->id, QStringLiteral("ord1"));
    QCOMPARE(kot.orderItems.size(), 3);
    QCOMPARE(*kot.orderItems.at(0).name, QStringLiteral("Galaxy A15"));
    QCOMPARE(*kot.orderItems.at(1).quantity, 2.0);
    // A line without a product is kept on the ticket with an empty name rather than left out, so
    // the positions still match the order.
    QCOMPARE(*kot.orderItems.at(2).name, QString());
    // Both flags are written as false and not left unset, so each new ticket item starts open.
    QCOMPARE(*kot.orderItems.at(2).isCompleted, false);
    QCOMPARE(*kot.orderItems.at(2).isCancelled, false);
    // A ticket made from nothing (the designer's preview) writes its lists as arrays and no "createdAt".
    const QJsonObject empty = KotModel().toJson();
    QCOMPARE(empty.value(QLatin1StringView("orderItems")), QJsonValue(QJsonArray()));
    QCOMPARE(empty.value(QLatin1StringView("notes")), QJsonValue(QJsonArray()));
    QVERIFY(!empty.contains(QLatin1StringView("createdAt")));
}

void TestDocumentRules::tablesAndOrders() {
    // The id "t1" occurs in two groups, so an id alone does not name a table here.
    QList<TableModel> tables = tableModelFromJson(R"([
        {"_id": "t1", "name": "T1", "parentGroup": {"_id": "g1"}},
        {"_id": "t2", "name": "T2", "parentGroup": {"_id": "g1"}},
        {"_id": "t1", "name": "T1 terrace", "parentGroup": {"_id": "g2"}}])");
    QCOMPARE(tables.size(), 3);
    tables[1].orders.append(OrderModel());  // left from an earlier load
    const QList<OrderModel> orders = orderModelsFromJson(R"([
        {"_id": "o1", "table": [{"_id": "t1", "parentGroup": {"_id": "g2"}}]},
        {"_id": "o2", "table": [{"_id": "t1", "parentGroup": {"_id": "g1"}}, {"_id": "t2"}]},
        {"_id": "o3"}])");
    // Changes the tables in place. Orders already attached are dropped first, or the one added
    // above would show up next to the new ones.
    order_model::attachOrdersToTables(tables, orders);
    auto ids = [](const TableModel& t) {
        QStringList out;
        for (const OrderModel& o : t.orders) out << *o.id;
        return out;
    };
    // "o2" names "t1" in group "g1", so it belongs to the first table and not to the terrace with
    // the same id.
    QCOMPARE(ids(tables.at(0)), QStringList{QStringLiteral("o2")});
    // The order gives no group for "t2" and is matched by the id. It sits at two tables, so it
    // appears under both.
    QCOMPARE(ids(tables.at(1)), QStringList{QStringLiteral("o2")});
    // "o1" names group "g2" and lands on the terrace only. "o3" has no table and is attached
    // nowhere.
    QCOMPARE(ids(tables.at(2)), QStringList{QStringLiteral("o1")});
}

void TestDocumentRules::quotationPrinted() {
    const QuotationModel q =
        QuotationModel::fromJson(fixtureObject(QStringLiteral("documents.json"), QStringLiteral("quotation")));
    const SaleModel sale = quotation_model::saleForPrinting(q);
    // The printed document is an ordinary sale marked by this type, so that the printing of sales
    // can be used for it as it is.
    QCOMPARE(*sale.saleType, QStringLiteral("Quotation"));
    QCOMPARE(*sale.status, QStringLiteral("final"));
    QCOMPARE(*sale.paymentStatus, QStringLiteral("due"));
    // The quotation's number and date take the place of the invoice number and sale date.
    QCOMPARE(*sale.invoiceNo, QStringLiteral("QT-19"));
    QCOMPARE(sale.saleDate, q.date);
    QCOMPARE(*sale.taxData->taxTreatment, QStringLiteral("IGST"));
    QCOMPARE(sale.itemLines->size(), 2);
    // The first line is not from the catalogue, so a product has to be made up for it: the line's
    // name, "-" as the code, "Nos" as the unit and the line's tax rate.
    const auto& outside = sale.itemLines->at(0);
    QCOMPARE(*outside.product->name, QStringLiteral("Site visit"));
    QCOMPARE(*outside.product->sku, QStringLiteral("-"));
    QCOMPARE(*outside.product->unit->name, QStringLiteral("Nos"));
    QCOMPARE(*outside.product->taxScheme->value, 5.0);
    // A line from the catalogue keeps its product's own name and code.
    const auto& catalogued = sale.itemLines->at(1);
    QCOMPARE(*catalogued.product->name, QStringLiteral("Galaxy A15 128GB"));
    QCOMPARE(*catalogued.product->sku, QStringLiteral("SKU-prod1"));

    // A line with neither a product nor a name still needs text on paper and is printed as "Item".
    // Having no product, it counts as outside the catalogue.
    quotation_model::ItemLine unnamed;
    QCOMPARE(quotation_model::printedLineName(unnamed), QStringLiteral("Item"));
    QVERIFY(quotation_model::isOutsideCatalogue(unnamed));
    // The printed sale is a complete sale: it reads back without a missing required key.
    QList<RecordIssue> issues;
    SaleModel::fromJson(sale.toJson(), &issues);
    QStringList missing;
    // Issues in products are set aside because the ones made up for printing are incomplete; the
    // rest are gathered so that a failure shows all their paths together.
    for (const RecordIssue& i : issues) {
        if (!i.path.contains(QLatin1StringView("product"))) missing << i.path;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void TestDocumentRules::newDocuments() {
    QCOMPARE(*booking_model::newBooking().status, QStringLiteral("Requested"));
    QVERIFY(booking_model::newBooking().itemLines.isEmpty());
    QCOMPARE(*job_sheet_model::newJobSheet().serviceType, QStringLiteral("Carry in"));
    const QJsonObject bundle = JobSheetBundleModel().toJson();
    QCOMPARE(bundle.value(QLatin1StringView("itemLines")), QJsonValue(QJsonArray()));
    QCOMPARE(bundle.value(QLatin1StringView("serviceType")), QJsonValue(QStringLiteral("Carry in")));
    // The number of keys is fixed, so a field added to the bundle's JSON must be counted here as
    // well.
    QCOMPARE(bundle.size(), 8);
    BarcodeJobSheetModel label;
    QCOMPARE(label.copies, qint64(1));

    PurchaseModel purchase;
    // Marking as a return sets the type, the payment and the link to the original purchase in one
    // call. A return counts as paid from the start.
    purchase_model::markAsReturn(purchase, QStringLiteral("pur3"));
    QCOMPARE(*purchase.type, QStringLiteral("Return"));
    QCOMPARE(*purchase.paymentStatus, QStringLiteral("paid"));
    QCOMPARE(*purchase.isPaid, true);
    QCOMPARE(*purchase.isPurchaseReturn, true);
    QCOMPARE(*purchase.ogPurchaseId, QStringLiteral("pur3"));
    // The same record is turned back, which must undo the type and the paid flag left by the
    // return.
    purchase_model::markAsPurchase(purchase);
    QCOMPARE(*purchase.type, QStringLiteral("Purchase"));
    QCOMPARE(*purchase.isPaid, false);

    QCOMPARE(repair_master_model::deviceIconName(QStringLiteral("Laptop")), QStringLiteral("laptop"));
    // An unknown device and a missing one both get the general icon, so the caller needs no check
    // of its own.
    QCOMPARE(repair_master_model::deviceIconName(QStringLiteral("Car")), QStringLiteral("general"));
    QCOMPARE(repair_master_model::deviceIconName(std::nullopt), QStringLiteral("general"));
    // These lists have a fixed length, and adding or removing an entry means changing the number
    // here.
    QCOMPARE(repair_master_model::deviceTypeList().size(), 10);
    QCOMPARE(repair_master_model::repairStatusTypes().size(), 9);
    // Colours are given as six hex digits without a leading "#".
    QCOMPARE(repair_master_model::colorList().at(0).color, QStringLiteral("ff6464"));
}

KEMORA_TEST_MAIN(TestDocumentRules)
}  // namespace tst_document_rules
#include "tst_document_rules.moc"
