// Stock adjustment, stock journal and stock transfer: JSON forms and their totals.
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/record_fields.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/data/models/stock_transfer_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

#include <cmath>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_stock_vouchers {
using namespace kemora;
using namespace kemora::test;

namespace {}  // namespace

// The slots are defined inside the class, and the .moc include at the end supplies the code that
// Q_OBJECT asks for. Slots ending in "_data" fill the table that the slot of the same name then
// runs through row by row.
class TestStockVouchers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs the shared record checks for the three voucher types, first without content and then
    // with each type's own part of the fixture.
    void generic() {
        checkEmptyRecord<PhysicalStockVoucher>();
        checkEmptyRecord<StockJournalVoucherModel>();
        checkEmptyRecord<StockTransferModel>();
        checkStable<PhysicalStockVoucher>(fixtureObject("stock_vouchers.json", "adjustment"));
        checkStable<StockJournalVoucherModel>(fixtureObject("stock_vouchers.json", "journal"));
        checkStable<StockTransferModel>(fixtureObject("stock_vouchers.json", "transfer"));
    }

    // Checks how emptiness is written: a list without lines becomes `[]`, while an empty single
    // value such as "addedBy" or "_id" becomes null with its key still present.
    void listsAndKinds() {
        const QJsonObject adjustment = PhysicalStockVoucher::fromJson({{"finalTotal", 250}}).toJson();
        QCOMPARE(adjustment.value("adjustmentLines"), QJsonValue(QJsonArray()));
        QCOMPARE(adjustment.value("finalTotal").toDouble(), 250.0);
        QCOMPARE(StockJournalVoucherModel().toJson().value("itemLines"), QJsonValue(QJsonArray()));
        const QJsonObject transfer = StockTransferModel().toJson();
        QCOMPARE(transfer.value("itemLines"), QJsonValue(QJsonArray()));
        QCOMPARE(transfer.value("sundryLines"), QJsonValue(QJsonArray()));
        QVERIFY(transfer.value("addedBy").isNull());
        QVERIFY(transfer.contains("_id") && transfer.value("_id").isNull());

        // A nested location where an id text is due: an issue, and the rest of the voucher still reads.
        QList<RecordIssue> issues;
        // "location" must be an id text, so the nested object is not unpacked to "loc1". The field
        // stays empty, one issue is recorded, and "voucherNo" is read as usual.
        const QJsonObject odd{{"location", QJsonObject{{"_id", "loc1"}}}, {"voucherNo", "PSV-1"}};
        const PhysicalStockVoucher v = PhysicalStockVoucher::fromJson(odd, &issues);
        QCOMPARE(issues.size(), 1);
        QCOMPARE(v.voucherNo, QStringLiteral("PSV-1"));
        QVERIFY(!v.location);
        // A transfer date stays the instant that came, written in UTC.
        const StockTransferModel t = StockTransferModel::fromJson({{"date", "2024-04-05T00:00:00+05:30"}});
        // Midnight at +05:30 is 18:30 UTC on the day before, so the written date shows the 4th for
        // a voucher of the 5th. The instant is the same; code that cuts off the date part would
        // get another day.
        QCOMPARE(t.toJson().value("date").toString(), QStringLiteral("2024-04-04T18:30:00.000Z"));
    }

    // The total is the sum of quantity difference times unit cost, with the sign kept. "mixed" is
    // 3 × 10.1 − 1.5 × 4 = 30.3 − 6 = 24.3, and a pure loss gives a negative total.
    void adjustmentTotal_data() {
        QTest::addColumn<QList<double>>("diffs");
        QTest::addColumn<QList<double>>("costs");
        QTest::addColumn<double>("total");
        QTest::newRow("none") << QList<double>{} << QList<double>{} << 0.0;
        QTest::newRow("loss") << QList<double>{-2} << QList<double>{125} << -250.0;
        QTest::newRow("mixed") << QList<double>{3, -1.5} << QList<double>{10.1, 4} << 24.3;
        // 0.333333 × 3 is 0.999999, which becomes 1.0 at four places. QCOMPARE allows doubles a
        // far smaller difference than that, so the row fails without the rounding.
        QTest::newRow("rounded to 4 places") << QList<double>{0.333333} << QList<double>{3} << 1.0;
        QTest::newRow("zero quantity") << QList<double>{0} << QList<double>{99} << 0.0;
    }
    void adjustmentTotal() {
        QFETCH(QList<double>, diffs);
        QFETCH(QList<double>, costs);
        QFETCH(double, total);
        QList<physical_stock_voucher::AdjustmentLine> lines;
        // The two columns run in parallel: "costs" needs an entry for each entry of "diffs".
        for (int i = 0; i < diffs.size(); ++i) {
            physical_stock_voucher::AdjustmentLine l;
            l.diffQuantity = diffs[i];
            l.unitPurchaseCostExc = costs[i];
            lines.append(l);
        }
        QCOMPARE(physical_stock_voucher::adjustmentFinalTotal(lines), total);
    }

    void journalTotals_data() {
        QTest::addColumn<QStringList>("sides");
        QTest::addColumn<QList<double>>("quantities");
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<QList<double>>("totals");  // consumed qty, generated qty, consumed value, generated value
        QTest::newRow("empty") << QStringList{} << QList<double>{} << QList<double>{} << QList<double>{0, 0, 0, 0};
        // Consumed is 4 × 100 = 400. Generated is 5 + 3 = 8 in quantity and 5 × 52.5 + 3 × 60 =
        // 262.5 + 180 = 442.5 in value. The two sides need not balance.
        QTest::newRow("repack") << QStringList{"Consumed", "Generated", "Generated"} << QList<double>{4, 5, 3}
                                << QList<double>{100, 52.5, 60} << QList<double>{4, 8, 400, 442.5};
        // As doubles, 0.1 + 0.2 is slightly more than 0.3. The values are 0.01 + 0.04 = 0.05.
        QTest::newRow("decimals") << QStringList{"Consumed", "Consumed"} << QList<double>{0.1, 0.2}
                                  << QList<double>{0.1, 0.2} << QList<double>{0.3, 0, 0.05, 0};
        // The side is matched with its exact capitals, so "consumed" adds to neither total. The
        // "Generated" line still counts its quantity of 1 at a price of 0.
        QTest::newRow("other side ignored") << QStringList{"consumed", "Generated"} << QList<double>{9, 1}
                                            << QList<double>{1, 0} << QList<double>{0, 1, 0, 0};
    }
    void journalTotals() {
        QFETCH(QStringList, sides);
        QFETCH(QList<double>, quantities);
        QFETCH(QList<double>, prices);
        QFETCH(QList<double>, totals);
        StockJournalVoucherModel v;
        for (int i = 0; i < sides.size(); ++i) {
            stock_journal_voucher_model::ItemLine l;
            l.actionType = sides[i];
            l.quantity = quantities[i];
            l.unitPrice = prices[i];
            v.itemLines.append(l);
        }
        // Works on the voucher in place, filling the four totals and the subtotal of each line.
        stock_journal_voucher_model::computeJournalTotals(v);
        QCOMPARE(v.totalConsumedQuantity.value(), totals[0]);
        QCOMPARE(v.totalGeneratedQuantity.value(), totals[1]);
        QCOMPARE(v.totalConsumedValue.value(), totals[2]);
        QCOMPARE(v.totalGeneratedValue.value(), totals[3]);
        for (int i = 0; i < sides.size(); ++i) {
            // Subtotals are rounded to four places and are set for lines of an unmatched side too:
            // the "consumed" line of 9 at 1 gets 9 although the totals leave it out.
            QCOMPARE(v.itemLines[i].subTotal.value(), std::round(quantities[i] * prices[i] * 10000) / 10000);
        }
    }

    // "lineTax" is the tax of the whole line and is spread over its quantity: 180 / 4 = 45 per
    // unit, so 250 becomes 295 with tax. In "thirds", 1 / 3 is held as 0.3333 and the price as
    // 10.3333.
    void transferLine_data() {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("lineTax");
        QTest::addColumn<double>("taxPerUnit");
        QTest::addColumn<double>("priceIncTax");
        QTest::newRow("plain") << 4.0 << 250.0 << 180.0 << 45.0 << 295.0;
        QTest::newRow("thirds") << 3.0 << 10.0 << 1.0 << 0.3333 << 10.3333;
        // With no quantity there is nothing to divide by, so the tax per unit is 0 and the price
        // with tax equals the cost.
        QTest::newRow("zero quantity") << 0.0 << 250.0 << 180.0 << 0.0 << 250.0;
        QTest::newRow("no tax") << 2.0 << 7.5 << 0.0 << 0.0 << 7.5;
    }
    void transferLine() {
        QFETCH(double, quantity);
        QFETCH(double, cost);
        QFETCH(double, lineTax);
        QFETCH(double, taxPerUnit);
        QFETCH(double, priceIncTax);
        StockTransferModel transfer;
        stock_transfer_model::ItemLine line;
        line.quantity = quantity;
        // The quantity must be set on the line before this call, since it is the divisor for the
        // tax.
        stock_transfer_model::fillTransferLinePrices(line, cost, lineTax);
        QCOMPARE(line.itemTax.value(), taxPerUnit);
        QCOMPARE(line.unitPriceExcTax.value(), cost);
        QCOMPARE(line.unitPriceIncTax.value(), priceIncTax);
        transfer.itemLines.append(line);
        stock_transfer_model::applyTransferTotals(transfer, 1180, 180);
        // 1180 − 180 = 1000 in each row, whatever the line holds: the taxable value follows from
        // the two amounts passed in, not from the line.
        QCOMPARE(transfer.taxableValue.value(), 1000.0);
        const QJsonObject json = transfer.toJson();
        // The zero-quantity row matters most here, as 180 / 0 in doubles is infinity, a value that
        // JSON numbers cannot express.
        QVERIFY(allFinite(json));
        // The written text parses back: no "nan" or "inf" in it.
        QVERIFY(!QJsonDocument::fromJson(stockTransferModelToJson(transfer)).isNull());
    }
};

KEMORA_TEST_MAIN(TestStockVouchers)
}  // namespace tst_stock_vouchers
#include "tst_stock_vouchers.moc"
