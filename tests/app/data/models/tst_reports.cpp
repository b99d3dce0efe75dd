// Report rows: HSN rows built from sales, sales profit, DSEP, stock summary and stock movement.
#include "app/data/models/dsep_report_data_model.h"
#include "app/data/models/hsn_summary_model.h"
#include "app/data/models/record_fields.h"
#include "app/data/models/sales_profit_model.h"
#include "app/data/models/stock_movement_ledger_item_model.h"
#include "app/data/models/stock_summary_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_reports {
using namespace kemora;
using namespace kemora::test;
using namespace kemora::hsn_summary_model;

namespace {

// Builds a new list on every call. The order of the sales in the fixture is part of the tests:
// hsnTakingPart_data names them by index 0 to 5, and the rows expected in hsnLines and hsnSummary
// come in a fixed order too, so a sale put in the middle shifts them.
QList<SaleModel> sales() {
    QList<RecordIssue> issues;  // the fixture leaves out keys the HSN reports do not use
    return recordsFromJsonArray<SaleModel>(fixtureValue("hsn_sales.json").toArray(), &issues);
}

}  // namespace

// Qt Test runs each private slot as a test and uses a slot named like a test plus _data to fill
// that test's table. Because Q_OBJECT stands in a .cpp file, the moc output has to be included at
// the end of the file.
class TestReports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hsnTakingPart_data() {
        // The column holds a position in the list from sales(), and the row name tells what that
        // sale is meant to show. Three of the six sales take part, so both answers are covered.
        QTest::addColumn<int>("sale");
        QTest::addColumn<bool>("takesPart");
        QTest::newRow("GST and LGST") << 0 << true;
        QTest::newRow("GST and LGST, booked as IGST") << 1 << true;
        QTest::newRow("IGST treatment under VAT") << 2 << true;
        QTest::newRow("VAT and LGST") << 3 << false;
        QTest::newRow("GST without treatment") << 4 << false;
        QTest::newRow("no tax block") << 5 << false;
    }
    void hsnTakingPart() {
        QFETCH(int, sale);
        QFETCH(bool, takesPart);
        // QList::at needs a valid index, so the fixture must keep at least six sales.
        QCOMPARE(takesPartInHsnReport(sales().at(sale)), takesPart);
    }

    void hsnLines() {
        const QList<HsnSummaryModel> rows = hsnLineRows(sales());
        // This check also guards the loop below: QCOMPARE leaves the function when it fails, so
        // the index cannot run past the six entries of expected.
        QCOMPARE(rows.size(), 6);
        // hsn, type, q, t, r, cgst, sgst, igst, x, final
        struct Expect {
            const char* hsn;
            const char* type;
            double q, t, r, cgst, sgst, igst, x, final;
        };
        // The taxable amount t is the total of the line, not a price per piece: 200 at 5 % gives a
        // tax of 10, split into 5 and 5, and a final amount of 210 for a quantity of 2. A rate of
        // 0 leaves the final amount equal to the taxable one, as in the fourth row with 30.
        const Expect expected[] = {
            {"6205", "Product", 2, 200, 5, 5, 5, 0, 10, 210},
            {"6205", "Product", 1, 1000, 12, 60, 60, 0, 120, 1120},
            {"Missing", "Service", 1, 50, 18, 4.5, 4.5, 0, 9, 59},
            {"4203", "N/A", 3, 30, 0, 0, 0, 0, 0, 30},
            {"6205", "Product", 1, 100, 5, 0, 0, 5, 5, 105},     // gstType IGST: all integrated
            {"Missing", "N/A", 1, 200, 18, 18, 18, 0, 36, 236},  // gstType LGST: halves
        };
        for (int i = 0; i < rows.size(); ++i) {
            const HsnSummaryModel& r = rows[i];
            const Expect& e = expected[i];
            QCOMPARE(*r.hsn, QLatin1String(e.hsn));
            QCOMPARE(*r.type, QLatin1String(e.type));
            // QCOMPARE compares doubles with a relative tolerance, so small rounding errors of the
            // tax sums pass. Against an expected 0 that tolerance shrinks to nothing and the
            // amount must be exactly 0.
            QCOMPARE(r.totalQuantity, e.q);
            QCOMPARE(r.totalTaxableAmount, e.t);
            QCOMPARE(r.taxRate, e.r);
            QCOMPARE(r.totalCGST, e.cgst);
            QCOMPARE(r.totalSGST, e.sgst);
            QCOMPARE(r.totalIGST, e.igst);
            QCOMPARE(r.totalTaxAmount, e.x);
            QCOMPARE(r.finalAmount, e.final);
        }
        QCOMPARE(rows[0].voucherNo, QStringLiteral("INV-1"));
        QCOMPARE(rows[0].partyName, QStringLiteral("Ravi Traders"));
        QCOMPARE(rows[0].partyGstin, QStringLiteral("32ABCDE1234F1Z5"));
        QCOMPARE(rows[0].stateOfSupply, QStringLiteral("Kerala (32)"));
        QCOMPARE(rows[0].payments, QStringLiteral("Cash Sale, HDFC Bank"));
        // The trailing Z shows that the row keeps the date in UTC. A date turned into local time
        // would print without it.
        QCOMPARE(rows[0].date->toString(Qt::ISODate), QStringLiteral("2024-04-05T10:00:00Z"));
        // The text is the state followed by its code in brackets. With neither known, the space
        // and the brackets remain.
        QCOMPARE(rows[3].stateOfSupply, QStringLiteral(" ()"));  // a customer without address
        QCOMPARE(rows[3].payments, QString());
    }

    void hsnSummary() {
        // Works on the same sales as hsnLines, so each expected sum can be traced to the lines
        // listed there.
        const QList<HsnSummaryModel> rows = hsnSummaryRows(sales());
        // One row per code and rate, in first-seen order; 6205 at 5 % and at 12 % are two rows.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(*rows[0].hsn, QStringLiteral("6205"));
        QCOMPARE(rows[0].taxRate, 5.0);
        // The first and fifth lines share code 6205 and rate 5 and are added up: quantity 2 + 1,
        // taxable 200 + 100, tax 10 + 5, final 210 + 105. The split of the tax is not part of the
        // grouping, so CGST 5 and SGST 5 of one line stand beside IGST 5 of the other.
        QCOMPARE(rows[0].totalQuantity, 3.0);
        QCOMPARE(rows[0].totalTaxableAmount, 300.0);
        QCOMPARE(rows[0].totalCGST, 5.0);
        QCOMPARE(rows[0].totalSGST, 5.0);
        QCOMPARE(rows[0].totalIGST, 5.0);
        QCOMPARE(rows[0].totalTaxAmount, 15.0);
        QCOMPARE(rows[0].finalAmount, 315.0);
        QCOMPARE(*rows[1].hsn, QStringLiteral("6205"));
        QCOMPARE(rows[1].taxRate, 12.0);
        QCOMPARE(rows[1].totalTaxAmount, 120.0);
        QCOMPARE(*rows[2].hsn, QStringLiteral("Missing"));
        QCOMPARE(*rows[2].type, QStringLiteral("Service"));  // from the code's first line
        // Lines without a code are grouped under the text Missing like a code of their own. The
        // two at 18 % merge although one is a Service and the other N/A: CGST 4.5 + 18 = 22.5 and
        // tax 9 + 36 = 45.
        QCOMPARE(rows[2].totalQuantity, 2.0);
        QCOMPARE(rows[2].totalCGST, 22.5);
        QCOMPARE(rows[2].totalTaxAmount, 45.0);
        QCOMPARE(*rows[3].hsn, QStringLiteral("4203"));
        QCOMPARE(rows[3].taxRate, 0.0);

        const QJsonObject json = rows[0].toJson();
        const QStringList keys{"hsn",       "type",      "totalQuantity",  "totalTaxableAmount", "taxRate",
                               "totalCGST", "totalSGST", "totalTaxAmount", "finalAmount"};
        // The equal count together with the contains checks below proves that the written keys are
        // exactly these nine.
        QCOMPARE(QStringList(json.keys()).size(), keys.size());  // nothing else: no IGST, no party
        for (const QString& k : keys) QVERIFY2(json.contains(k), qPrintable(k));
        // Undefined is what QJsonObject gives for a key that is not there. A key written as null
        // would fail here.
        QCOMPARE(json.value("totalIGST"), QJsonValue(QJsonValue::Undefined));
        QCOMPARE(hsnSummaryRows({}).size(), 0);
    }

    void salesProfit() {
        checkEmptyRecord<SalesProfitModel>();
        // A list missing from the input is written as an empty array, not as null.
        QCOMPARE(SalesProfitModel::fromJson({}).toJson().value("billWise"), QJsonValue(QJsonArray()));
        const QJsonObject bill{
            {"voucherNo", "INV-1"},
            {"_id", "s1"},
            {"date", "2024-04-05T10:00:00.000Z"},
            {"taxableValue", 100},
            {"taxValue", 18},
            {"discount", 0},
            {"finalTotal", QJsonValue::Null},
            {"itemWise", QJsonArray{QJsonObject{{"_id", "p1"}, {"taxId", "6205"}, {"quantity", 2}}}}};
        QList<RecordIssue> issues;
        const sales_profit_model::BillWise b = sales_profit_model::BillWise::fromJson(bill, &issues);
        // A null finalTotal and the keys left out of the item are accepted without an issue. The
        // empty list also matters below, where the same list is passed on and exactly one issue is
        // expected.
        QVERIFY(issues.isEmpty());
        QVERIFY(!b.finalTotal);
        QCOMPARE(b.itemWise[0].quantity, std::optional<double>(2.0));
        // A bill with a missing discount is reported and still shows, its discount 0.
        QJsonObject bad = bill;
        // Null stands for the missing value here. Unlike finalTotal, which may stay empty, the
        // discount is reported and filled with 0.
        bad.insert("discount", QJsonValue::Null);
        const SalesProfitModel report =
            SalesProfitModel::fromJson({{"billWise", QJsonArray{bill, bad}}, {"totalSales", 118}}, &issues);
        QCOMPARE(report.billWise.size(), 2);
        QCOMPARE(report.billWise[1].discount, std::optional<double>(0.0));
        QCOMPARE(issues.size(), 1);
        // Tests just the end of the path, so what stands before billWise is left open. The index 1
        // points at the second bill.
        QVERIFY(issues[0].path.endsWith(QLatin1String("billWise[1].discount")));
    }

    void dsep() {
        checkEmptyRecord<DsepReportDataModel>();
        // The figures agree with each other: 680 by bank and 500 in cash make the total of 1180,
        // and the account below goes from 100 to 600 by a debit of 500.
        const QJsonObject row{{"id", "sale"},     {"name", "Sales"},      {"totalAmount", 1180}, {"isCredit", false},
                              {"dueAmount", 0},   {"bankCredit", 0},      {"bankDebit", 680},    {"cashCredit", 0},
                              {"cashDebit", 500}, {"actualAmount", 1180}, {"adjustment", 0},     {"advanceBalance", 0}};
        const QJsonObject account{
            {"id", "a1"},       {"name", "Cash"},   {"openingBalance", 100}, {"closingBalance", 600},
            {"totalCredit", 0}, {"totalDebit", 500}};
        checkStable<DsepReportDataModel>({{"primaryTable", QJsonArray{row}}, {"paymentAccounts", QJsonArray{account}}});
        QList<RecordIssue> issues;
        const DsepReportDataModel missing =
            DsepReportDataModel::fromJson({{"primaryTable", QJsonArray{QJsonObject{{"id", "x"}}}}}, &issues);
        QCOMPARE(missing.primaryTable.size(), 1);  // the row still shows
        QCOMPARE(missing.primaryTable[0].totalAmount, std::optional<double>(0.0));
        // A lower bound, so the test does not have to change with each required key added to the
        // row.
        QVERIFY(issues.size() >= 2);
    }

    void dsepAmounts_data() {
        // A JSON value lets one column carry both a number and an absent amount. The test turns it
        // into an optional.
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << QJsonValue(0) << "-";
        QTest::newRow("absent") << QJsonValue(QJsonValue::Null) << "-";
        // The dash depends on the exact value, before rounding: 0.004 is not zero, so it prints as
        // 0.00, and its negative keeps the sign.
        QTest::newRow("below a cent") << QJsonValue(0.004) << "0.00";
        QTest::newRow("below a cent, negative") << QJsonValue(-0.004) << "-0.00";
        QTest::newRow("plain") << QJsonValue(1180) << "1180.00";
        QTest::newRow("rounded") << QJsonValue(12.345) << "12.35";
        QTest::newRow("negative") << QJsonValue(-0.5) << "-0.50";
    }
    void dsepAmounts() {
        QFETCH(QJsonValue, amount);
        QFETCH(QString, text);
        std::optional<double> value;
        // Null is not a number, so the optional stays empty and the absent row tests the case
        // without a value.
        if (amount.isDouble()) value = amount.toDouble();
        QCOMPARE(dsep_report_data_model::dsepAmountText(value), text);
    }

    void stockSummary() {
        checkEmptyRecord<StockSummaryModel>();
        // Opening 10 plus 5 in minus 3 out gives the closing 12.
        const QJsonObject row{{"_id", "p1"},        {"name", "Rice"},     {"sku", "R1"},
                              {"openingStock", 10}, {"quantityIn", 5},    {"quantityOut", 3},
                              {"closingStock", 12}, {"currentStock", 12}, {"journalIn", 0},
                              {"journalOut", 0},    {"purchaseIn", 5},    {"purchaseOut", 0},
                              {"saleIn", 0},        {"saleOut", 3},       {"errors", QJsonArray{"late entry"}}};
        checkStable<StockSummaryModel>(row);
        QJsonObject noErrors = row;
        noErrors.remove("errors");
        QCOMPARE(StockSummaryModel::fromJson(noErrors).toJson().value("errors"), QJsonValue(QJsonArray()));
        QList<RecordIssue> issues;
        QJsonObject badErrors = row;
        badErrors.insert("errors", QJsonArray{"ok", 3});
        // An element that is not text is dropped with one issue, and the text beside it is kept.
        QCOMPARE(StockSummaryModel::fromJson(badErrors, &issues).errors, QStringList{"ok"});
        QCOMPARE(issues.size(), 1);
        // The counts below are exact, so the issue of the previous step must go first.
        issues.clear();
        // A lacks many keys of a full row and adds no issue. For B a null opening stock and a
        // left-out current stock are both reported, and the opening stock reads as 0.
        QCOMPARE(stockSummaryModelFromJson(R"([{"name":"A","openingStock":1,"quantityIn":2,"currentStock":3},
                                                {"name":"B","openingStock":null,"quantityIn":2}])",
                                           &issues)
                     .at(1)
                     .openingStock,
                 std::optional<double>(0.0));
        QCOMPARE(issues.size(), 2);  // B's opening and current stock
    }

    void stockMovement() {
        checkEmptyRecord<StockMovementLedgerItemModel>();
        const QList<StockMovementLedgerItemModel> rows = stockMovementLedgerItemModelsFromJson(R"([
            {"date":"2024-04-05T10:00:00.000Z","product":"Shirt","voucherNo":"INV-1","debitQuantity":0,"creditQuantity":2},
            {"product":"Shirt","variations":[{"subSku":"S-M","variationId":"v1","debitQuantity":5,"variation1Key":"Size",
              "variation1Value":"M"}]}
        ])");
        QCOMPARE(rows.size(), 2);
        QVERIFY(!rows[0].variations);
        // A missing list stays an empty optional and is written as null. isNull() is false for an
        // absent key, so this also proves that the key is written.
        QVERIFY(rows[0].toJson().value("variations").isNull());
        QCOMPARE(rows[1].variations->at(0).variation1Value, QStringLiteral("M"));
        checkStable<StockMovementLedgerItemModel>(rows[1].toJson());
    }
};

KEMORA_TEST_MAIN(TestReports)
}  // namespace tst_reports
#include "tst_reports.moc"
