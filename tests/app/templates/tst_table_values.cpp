/*
 * Puts cell templates such as "$sGst|$cGst" through the table helpers and compares the text that
 * comes back, for sale, purchase, kitchen ticket and voucher tables. Sale and voucher cells go
 * through both template generations, which differ in places, so their rows often carry a separate
 * expected text for each; purchase cells are checked in the second generation and kitchen ticket
 * cells in the first. The _data slots supply the rows, and the slot of the same name builds a
 * fresh document for each row, so a change to one document never reaches the next. Expected
 * numbers follow from the shared sale fixture or from the purchase and voucher built here.
 */
#include "app/templates/first_generation/template_values.h"
#include "app/templates/second_generation/document_values.h"
#include "tests/app/templates/template_fixtures.h"
#include "tests/support/test_main.h"

#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_table_values {
using namespace kemora;

namespace {

// The document totals agree with the lines: 3 + 4 units at 10 give 70, at 8.5 before tax 59.5, and
// at 1.5 tax each 10.5. Change a quantity or price and the totals must change with it. The second
// line has no product, so the column totals also run over a line without one.
const char* kPurchase = R"({"gstType":"LGST","finalTotal":70,"taxableValue":59.5,
  "taxData":{"taxTreatment":"LGST","totalTaxAmount":10.5},
  "itemLines":[
    {"qty":3,"item_tax":1.5,"unit_price":10,"unit_price_exc_tax":8.5,"unit_price_inc_tax":10,"unitMrp":12,
     "product":{"name":"Bolt","sku":"B","taxId":"7318","taxScheme":{"value":18},"unit":{"shortName":"Pcs"}},
     "variations":[{"subSku":"B-1"},{"subSku":"B-2"}]},
    {"qty":4,"item_tax":1.5,"unit_price":10,"unit_price_exc_tax":8.5,"unit_price_inc_tax":10,"unitMrp":12}]})";

// Both parties are set on the line, so a test shows which of the two a voucher type prints: the
// names "Payer" and "Payee" tell them apart in the expected text.
VoucherModel voucherOf(const char* type, const char* lineType) {
    VoucherModel voucher;
    voucher.type = QString::fromLatin1(type);
    voucher.finalTotal = 600.0;
    TransactionModel line;
    line.type = QString::fromLatin1(lineType);
    line.amount = 600.0;
    line.narration = QStringLiteral("rent");
    auto& from = line.from.emplace();
    from.id = QStringLiteral("payer");
    from.name = QStringLiteral("Payer");
    from.type = QStringLiteral("Bank Accounts");
    auto& to = line.to.emplace();
    to.id = QStringLiteral("payee");
    to.name = QStringLiteral("Payee");
    to.type = QStringLiteral("Bank Accounts");
    // Three equal copies, taken once the line is complete, so that row index 2 exists and its
    // serial number differs from that of row 0.
    voucher.transactionLines = QList<TransactionModel>{line, line, line};
    return voucher;
}

}  // namespace

// Item, purchase and voucher table cells and footers of both generations.
class TestTableValues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void taxCells_data() {
        // Optional, because an unset tax type and an empty one print differently in the first
        // generation: the last two rows below hold that difference.
        QTest::addColumn<std::optional<QString>>("gstType");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QString cell = "$sGst|$cGst|$taxAmount|$taxPercentage";
        // The row's tax of 36.50 at 18% splits into two halves of 18.25 at 9.0%. Only the second
        // generation fills the percentage cell beside them.
        QTest::newRow("LGST") << std::optional<QString>("LGST") << "18.25(9.0%)|18.25(9.0%)|36.50|-"
                              << "18.25(9.0%)|18.25(9.0%)|36.50|18.0%";
        // Undivided tax goes whole into the $cGst cell and $sGst prints a dash. Inside that cell
        // the second generation writes 36.5, while its $taxAmount keeps two decimals.
        QTest::newRow("IGST") << std::optional<QString>("IGST") << "-|36.50(18.0%)|36.50|-"
                              << "-|36.5(18.0%)|36.50|18.0%";
        QTest::newRow("Domestic is not split") << std::optional<QString>("Domestic") << "-|-|36.50|-"
                                               << "-|-|36.50|18.0%";
        // With an empty type the first generation still prints the tax amount; the second prints a
        // dash in all four cells.
        QTest::newRow("empty") << std::optional<QString>("") << "-|-|36.50|-"
                               << "-|-|-|-";
        // With no type at all the first generation drops the amount and prints the percentage
        // instead, the reverse of the empty case.
        QTest::newRow("none") << std::optional<QString>() << "-|-|-|18.0%"
                              << "-|-|-|-";
    }
    void taxCells() {
        QFETCH(std::optional<QString>, gstType);
        SaleModel sale = test::fixtureSale();
        // Only the sale's type changes from row to row; the line keeps its own tax, so the
        // differences in the output come from the type alone.
        sale.gstType = gstType;
        const QString cell = "$sGst|$cGst|$taxAmount|$taxPercentage";
        QTEST(templates::first_generation::getTableValue(cell, sale, 0, *sale.itemLines), "first");
        QTEST(templates::second_generation::table_value_helper::getTableValue(cell, sale, 0, *sale.itemLines),
              "second");
    }

    void lineCells_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The same quantity has two decimals in the first generation and one in the second.
        QTest::newRow("quantity") << "$quantity"
                                  << "2.00"
                                  << "2.0";
        QTest::newRow("prices") << "$unitPrice_exc|$unitPriceBeforeDiscount|$unitPrice_inc_wo_footer|$unitPrice"
                                << "84.75|105.00|100.00|100.00"
                                << "84.75|105.00|100.00|100.00";
        // The line's discount is the unit discount times the quantity: 2.50 × 2 = 5.00.
        QTest::newRow("discounts") << "$discountAmountPerUnit|$discountAmount"
                                   << "2.50|5.00"
                                   << "2.50|5.00";
        // Amounts are multiplied by the quantity, 84.75 × 2 = 169.50 and 100 × 2 = 200.00, while
        // $unitMrp stays the price of one unit.
        QTest::newRow("amounts") << "$totalAmount_exc|$totalAmount|$unitMrp"
                                 << "169.50|200.00|120.00"
                                 << "169.50|200.00|120.00";
        QTest::newRow("product") << "$sNo. $itemName ($itemSku/$itemSubSku) $hsnSac $unitShortName"
                                 << "1. Widget (W-1/W-1-R) 8471 Nos"
                                 << "1. Widget (W-1/W-1-R) 8471 Nos";
        // Text without a key comes back unchanged, and an empty cell stays empty rather than
        // turning into a dash or a zero.
        QTest::newRow("literal") << "each"
                                 << "each"
                                 << "each";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void lineCells() {
        QFETCH(QString, cell);
        const SaleModel sale = test::fixtureSale();
        QTEST(templates::first_generation::getTableValue(cell, sale, 0, *sale.itemLines), "first");
        QTEST(templates::second_generation::table_value_helper::getTableValue(cell, sale, 0, *sale.itemLines),
              "second");
    }

    void rowNumbersAndNames() {
        const SaleModel sale = test::fixtureSale();
        // Four copies of one line, so that row index 3 is valid on this page.
        const QList<sale_model::ItemLine> page(4, sale.itemLines->first());
        // Serial numbers run on across pages: page index 2 with 10 lines a page puts 20 rows
        // before this one, and row index 3 is the fourth here, so 20 + 3 + 1 = 24.
        QCOMPARE(templates::first_generation::getTableValue("$sNo", sale, 3, page, 2, 10), "24");
        QCOMPARE(templates::second_generation::table_value_helper::getTableValue("$sNo", sale, 0, page, 2, 10), "21");
        // Without the page arguments the numbering starts at 1.
        QCOMPARE(templates::second_generation::table_value_helper::getTableValue("$sNo", sale, 0, page), "1");
        // The last argument picks the Arabic item name.
        QCOMPARE(templates::first_generation::getTableValue("$itemName", sale, 0, page, 0, 0, true), "ودجت");
        sale_model::ItemLine bare;
        // A line with no fields set must still print: its name is empty and its tax half is zero.
        // The brackets make the empty name visible.
        QCOMPARE(templates::first_generation::getTableValue("[$itemName][$sGst]", sale, 0, {bare}), "[][0.00(0.0%)]");
        const QList<order_model::OrderItem> items =
            test::fromJsonText<KotModel>(
                R"({"orderItems":[{"name":"Tea","quantity":2},{"name":"Cake"},{"name":"Bun","quantity":1.5}]})")
                .orderItems;
        // The row index comes before the items here, unlike in the sale helper. A fraction is
        // kept, and a whole quantity still shows one decimal.
        QCOMPARE(templates::first_generation::getKotTableValue("$sNo.$itemName x$qty", 2, items), "3.Bun x1.5");
        QCOMPARE(templates::first_generation::getKotTableValue("$qty", 0, items), "2.0");
        // "Cake" has no quantity, which prints as nothing rather than as 0.0.
        QCOMPARE(templates::first_generation::getKotTableValue("[$qty]", 1, items), "[]");
    }

    void totals_data() {
        QTest::addColumn<bool>("lastPage");
        QTest::addColumn<bool>("taxSummary");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Quantities add up over the lines, 2 + 1000. The first generation groups thousands with a
        // comma and the second does not, here and in the amounts below.
        QTest::newRow("last: name and quantity") << true << false << "$sNo$itemName $quantity"
                                                 << "Total 1,002.00"
                                                 << "Total 1002.00";
        // Unit columns add one price per line and ignore the quantity: $unitPrice gives 100 + 1 =
        // 101.00 although 1,002 units are sold.
        QTest::newRow("last: unit sums") << true << false
                                         << "$unitPrice_exc|$unitPriceBeforeDiscount|$unitPrice|$unitMrp"
                                         << "85.60|105.00|101.00|121.00"
                                         << "85.60|105.00|101.00|121.00";
        // The lines' discount of 5.00 and the bill's own 10.00 make 15.00; the per-unit column
        // leaves the bill's discount out.
        QTest::newRow("last: discount with the bill's") << true << false << "$discountAmount|$discountAmountPerUnit"
                                                        << "15.00|2.50"
                                                        << "15.00|2.50";
        QTest::newRow("last: amounts") << true << false << "$totalAmount_exc|$taxableValue|$totalAmount"
                                       << "400.00|400.00|1,250.05"
                                       << "400.00|400.00|1250.05";
        // When the tax has rows of its own, the exclusive column ends in the sale's full total,
        // 1,250.05, instead of the 400.00 taxable value.
        QTest::newRow("last: with tax rows") << true << true << "$totalAmount_exc"
                                             << "1,250.05"
                                             << "1250.05";
        QTest::newRow("last: tax") << true << false << "$taxAmount|$sGst|$cGst|$taxPercentage"
                                   << "180.00|90.00|90.00|"
                                   << "180.00|90.00|90.00|";
        QTest::newRow("page: name") << false << false << "$itemName"
                                    << "Page 1 Total"
                                    << "Page 1 Total";
        // Before the last page the footer adds up only the lines of its page, here the first line
        // alone, so the figures equal that line's cells and the bill discount stays out.
        QTest::newRow("page: own lines") << false << false << "$quantity|$discountAmount|$totalAmount_exc|$totalAmount"
                                         << "2.00|5.00|169.50|200.00"
                                         << "2.00|5.00|169.50|200.00";
        QTest::newRow("page: tax of its lines") << false << false << "$taxAmount|$sGst|$cGst"
                                                << "36.50|18.25|18.25"
                                                << "36.50|18.25|18.25";
    }
    void totals() {
        QFETCH(bool, lastPage);
        QFETCH(bool, taxSummary);
        QFETCH(QString, cell);
        const SaleModel sale = test::fixtureSale();
        // The 0 and 1 make a first page of one line; on the last page the totals cover the whole
        // sale regardless.
        QTEST(templates::first_generation::getTotalValue(cell, sale, lastPage, 0, 1, taxSummary), "first");
        QTEST(templates::second_generation::table_value_helper::getTotalValue(cell, sale, lastPage, 0, 1, taxSummary),
              "second");
    }

    // A column's total is the sum of its cells.
    void discountColumnAddsUp() {
        SaleModel sale = test::fixtureSale();
        // The bill's discount would add its 10.00 to the footer and give 265.00, which is no
        // longer the sum of the cells.
        sale.discount.reset();
        (*sale.itemLines)[1].lineDiscountAmount = 0.25;  // 1000 × 0.25 = 250
        QCOMPARE(templates::first_generation::getTableValue("$discountAmount", sale, 1, *sale.itemLines), "250.00");
        QCOMPARE(templates::first_generation::getTotalValue("$discountAmount", sale, true, 0, 10, false), "255.00");
        QCOMPARE(templates::second_generation::table_value_helper::getTotalValue("$discountAmount", sale, true, 0, 10,
                                                                                 false),
                 "255.00");
    }

    void integratedTotals() {
        SaleModel sale = test::fixtureSale();
        // The footer splits by the tax data's treatment: the sale's own gstType is left as it was,
        // yet the whole 180.00 moves to $cGst. An unused half prints 0.00 here, not the dash of a
        // row cell.
        sale.taxData->taxTreatment = QStringLiteral("IGST");
        QCOMPARE(templates::first_generation::getTotalValue("$sGst|$cGst", sale, true, 0, 10, false), "0.00|180.00");
        // Without tax data the tax total falls to zero, but the taxable value of 400.00 still
        // prints, so it does not depend on that data.
        sale.taxData.reset();
        QCOMPARE(templates::second_generation::table_value_helper::getTotalValue("$taxAmount|$totalAmount_exc", sale,
                                                                                 true, 0, 10, false),
                 "0.00|400.00");
    }

    void purchaseCells_data() {
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("expected");
        // The item tax is per unit: 1.5 × 3 = 4.50 for the row, halved to 2.25 at 9.0% each.
        QTest::newRow("LGST halves of the row's tax") << "LGST"
                                                      << "$sGst|$cGst|$taxAmount|$taxPercentage"
                                                      << "2.25(9.0%)|2.25(9.0%)|4.50|18.0%";
        QTest::newRow("IGST") << "IGST"
                              << "$sGst|$cGst|$taxAmount"
                              << "-|4.5(18.0%)|4.50";
        QTest::newRow("Domestic") << "Domestic"
                                  << "$sGst|$cGst|$taxAmount"
                                  << "-|-|4.50";
        QTest::newRow("none") << ""
                              << "$sGst|$cGst|$taxAmount|$taxPercentage"
                              << "-|-|-|-";
        // A line with several variations prints all their codes, joined by commas.
        QTest::newRow("line") << "LGST"
                              << "$sNo $itemName $itemSku $itemSubSku $hsnSac $unitShortName"
                              << "1 Bolt B B-1,B-2 7318 Pcs";
        QTest::newRow("amounts") << "LGST"
                                 << "$quantity|$unitPrice_exc|$unitPrice|$unitMrp|$totalAmount_exc|$totalAmount"
                                 << "3.0|8.50|10.00|12.00|25.50|30.00";
        // The line's "unit_price" is the selling price it sets (here 60, and none on an expense's line):
        // the row prints what was paid, 3 × 10.
        QTest::newRow("amounts at the price paid") << "LGST*60"
                                                   << "$unitPrice|$totalAmount"
                                                   << "10.00|30.00";
        QTest::newRow("amounts without a selling price") << "LGST*"
                                                         << "$unitPrice|$totalAmount"
                                                         << "10.00|30.00";
    }
    void purchaseCells() {
        QFETCH(QString, gstType);
        QFETCH(QString, cell);
        auto purchase = test::fromJsonText<PurchaseModel>(kPurchase);
        // "<type>*<selling price>": the first line sells at that price (none when empty).
        if (const qsizetype star = gstType.indexOf(u'*'); star >= 0) {
            // "LGST*60" gives "60" and "LGST*" gives an empty string, which clears the price
            // instead of setting it to zero.
            const QString selling = gstType.mid(star + 1);
            (*purchase.itemLines)[0].unitPrice = selling.isEmpty() ? std::optional<double>() : selling.toDouble();
            // The suffix must go before the type is stored below, so that the purchase gets "LGST"
            // and not "LGST*60".
            gstType.truncate(star);
        }
        purchase.gstType = gstType;
        QTEST(templates::second_generation::table_value_helper::getPurchaseTableValue(cell, purchase, 0,
                                                                                      *purchase.itemLines),
              "expected");
    }

    void purchaseTotals_data() {
        QTest::addColumn<bool>("lastPage");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("expected");
        // Unlike a sale's footer, the purchase price columns multiply by quantity: 7 × 8.5 = 59.50
        // and 7 × 10 = 70.00. $unitMrp still adds one price per line, 12 + 12 = 24.00.
        QTest::newRow("last") << true << "$itemName|$quantity|$unitPrice_exc|$unitPrice|$unitMrp"
                              << "Total|7.00|59.50|70.00|24.00";
        QTest::newRow("last: document totals") << true << "$totalAmount_exc|$totalAmount|$taxableValue|$taxAmount"
                                               << "70.00|70.00|59.50|10.50";
        QTest::newRow("last: halves") << true << "$sGst|$cGst"
                                      << "5.25|5.25";
        QTest::newRow("page") << false << "$itemName|$quantity|$unitPrice_exc|$unitPrice"
                              << "Page 1 Total|3.00|25.50|30.00";
        // Taken from the first line, 3 × 8.5 = 25.50. On the last page the same $totalAmount_exc
        // cell prints 70.00.
        QTest::newRow("page: exclusive from the exclusive price")
            << false << "$totalAmount_exc|$taxableValue|$totalAmount"
            << "25.50|25.50|30.00";
        QTest::newRow("page: tax") << false << "$taxAmount|$sGst|$cGst|$taxPercentage"
                                   << "4.50|2.25|2.25|";
    }
    void purchaseTotals() {
        QFETCH(bool, lastPage);
        QFETCH(QString, cell);
        const auto purchase = test::fromJsonText<PurchaseModel>(kPurchase);
        QTEST(templates::second_generation::table_value_helper::getTotalValuePurchase(cell, purchase, lastPage, 0, 1),
              "expected");
    }

    void voucherCells_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("lineType");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("closing");
        const QString cell = "$sNo|$payee|$debitAmount|$creditAmount|$narration";
        // A payment debits the party paid, the line's "to". The closing row carries the same
        // amount on the opposite side and names the account "Bank", not the party.
        QTest::newRow("payment") << "payment"
                                 << "payment"
                                 << "|Payee|600.00||rent"
                                 << "1|Bank||600.00|rent";
        QTest::newRow("payment, capital P") << "Payment"
                                            << "payment"
                                            << "|Payee|600.00||rent"
                                            << "1|Bank||600.00|rent";
        // A receipt mirrors the payment: it names the "from" party, on the credit side, and the
        // closing row takes the debit.
        QTest::newRow("receipt") << "receipt"
                                 << "receipt"
                                 << "|Payer||600.00|rent"
                                 << "1|Bank|600.00||rent";
        // In a journal the line's own type picks the side, and the "from" party is named for debit
        // and credit alike. Its closing row has no account and no amounts, only the narration.
        QTest::newRow("journal debit") << "journal"
                                       << "journalDebit"
                                       << "|Payer|600.00||rent"
                                       << "1||||rent";
        QTest::newRow("journal credit") << "journal"
                                        << "journalCredit"
                                        << "|Payer||600.00|rent"
                                        << "1||||rent";
        // A line type that is neither debit nor credit leaves both amounts empty, and both side
        // checks below must be false.
        QTest::newRow("neither side") << "journal"
                                      << "transfer"
                                      << "|Payer|||rent"
                                      << "1||||rent";
    }
    void voucherCells() {
        QFETCH(QString, type);
        QFETCH(QString, lineType);
        QFETCH(QString, line);
        const VoucherModel voucher = voucherOf(qPrintable(type), qPrintable(lineType));
        const QList<TransactionModel>& lines = *voucher.transactionLines;
        const QString cell = "$sNo|$payee|$debitAmount|$creditAmount|$narration";
        // The expected text leaves out the serial number because the generations are called
        // differently: row index 2 prints 3 here, and 13 below, where page index 1 with 10 lines a
        // page is passed.
        QCOMPARE(templates::first_generation::getVoucherTableValue(cell, voucher, 2, lines), "3" + line);
        QCOMPARE(templates::second_generation::table_value_helper::getVoucherTableValue(cell, voucher, 2, lines, 1, 10),
                 "13" + line);
        // The final false asks for the closing row instead of the line's own.
        QTEST(templates::first_generation::getVoucherTableValue(cell, voucher, 0, lines, false), "closing");
        // The side is read off the expected text: an amount followed by an empty cell,
        // "|600.00||", is a debit. The voucher type goes in as the row spells it, so "Payment"
        // must be recognised like "payment".
        QCOMPARE(templates::first_generation::isTypeDebit(lines.first(), type), line.contains("|600.00||"));
        QCOMPARE(templates::first_generation::isTypeCredit(lines.first(), type),
                 line.endsWith("|600.00|rent") && !line.contains("|600.00||"));
    }
};

KEMORA_TEST_MAIN(TestTableValues)
}  // namespace tst_table_values
#include "tst_table_values.moc"
