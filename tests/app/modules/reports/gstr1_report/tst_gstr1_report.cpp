// GSTR-1 on the tax reports' frame: the cells of a sale's row, its heads beside the HSN summary's,
// the request each load sends (today's period, an empty customer, the tax type always sent), Reset
// keeping the rows shown and the tax type, a failed load keeping the earlier rows, only the latest
// answer applied, and its workbook's totals; against a real HTTP server on loopback.
#include "app/modules/reports/gstr1_report/controllers/gstr1_report_controller.h"
#include "tests/app/modules/reports/kit/tax_report_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

namespace tst_gstr1_report {

using namespace kemora;
using namespace kemora::test::tax_reports;

namespace {

// The cells of a GSTR-1 row after the number, as texts.
QStringList gstr1Cells(const GridRow& row) {
    // Counting starts at 1 because column 0 is the running number, which gstr1Row checks by
    // itself. The index is shared by the column list and the row's cells, so a row built in
    // another order than columns() shows up as shifted texts. value(i) gives an empty variant for
    // a cell that is absent, where at(i) would assert.
    QStringList out;
    const QList<GridColumn> columns = Gstr1ReportController::columns();
    for (qsizetype i = 1; i < columns.size(); ++i) out << cellDisplayText(columns.at(i), row.cells.value(i), row);
    return out;
}

}  // namespace

// The server that the load tests script is inherited from the fixture class, and the sale builders
// come in through the using directives above. Q_OBJECT sits in a .cpp file here, so the moc output
// has to be included at the end of the file or the test slots do not link.
class TestGstr1Report : public test::tax_reports::TaxReportTest {
    Q_OBJECT

private Q_SLOTS:
    // The cells of a sale's row: each head the sum of its title's lines, the block's own totals,
    // and what a missing tax block, customer or invoice number shows.
    void gstr1Row_data() {
        // Qt Test runs gstr1Row once for each newRow below. The lists hold 13 texts, one for each
        // GSTR-1 column after the number, so a new, removed or moved column means editing all four
        // lists.
        QTest::addColumn<QJsonObject>("sale");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("local, registered") << localSale() << QStringList{"Asha Traders",
                                                                         "32ABCDE1234F1Z5",
                                                                         "INV-1",
                                                                         "18-12-2026",
                                                                         "Kerala (32)",
                                                                         "LGST",
                                                                         "B2B",
                                                                         "200",
                                                                         "18",
                                                                         "18",
                                                                         "0",
                                                                         "36",
                                                                         "236"};
        // Two lines differ in the case of their title, 36 under "IGST" and 5 under "igst". The
        // expected head is 36 and not 41, so titles are matched with their case. The total tax is
        // also 36, which comes from the block and not from adding the lines.
        QJsonObject igst = localSale();
        QJsonObject tax = igst.value("taxData").toObject();
        tax.insert("taxLines", QJsonArray{QJsonObject{{"title", "IGST"}, {"amount", 36}},
                                          QJsonObject{{"title", "igst"}, {"amount", 5}}});
        tax.insert("taxTreatment", "IGST");
        // Without a state code the place of supply keeps its brackets and shows "Kerala ()"; the
        // state's name is not dropped along with the code.
        tax.remove("stateCode");
        igst.insert("taxData", tax);
        QTest::newRow("interstate, no state code") << igst << QStringList{"Asha Traders",
                                                                          "32ABCDE1234F1Z5",
                                                                          "INV-1",
                                                                          "18-12-2026",
                                                                          "Kerala ()",
                                                                          "IGST",
                                                                          "B2B",
                                                                          "200",
                                                                          "0",
                                                                          "0",
                                                                          "36",
                                                                          "36",
                                                                          "236"};
        // With nothing but an id and a final total, the tax number and the invoice number fall
        // back to "N/A", while name, date and both treatments stay blank. The amounts read "0" and
        // the place becomes " ()", its leading space included.
        QJsonObject bare{{"_id", "s2"}, {"finalTotal", 50.5}};
        QTest::newRow("no tax block, customer or number")
            << bare << QStringList{"", "N/A", "N/A", "", " ()", "", "", "0", "0", "0", "0", "0", "50.5"};
        // Only the lines are taken out and the block's totals stay. The three heads fall to 0
        // while the total tax still reads 36, so that total must not be worked out from the heads.
        QJsonObject noLines = localSale();
        QJsonObject t2 = noLines.value("taxData").toObject();
        t2.remove("taxLines");
        noLines.insert("taxData", t2);
        QTest::newRow("tax block without lines") << noLines << QStringList{"Asha Traders",
                                                                           "32ABCDE1234F1Z5",
                                                                           "INV-1",
                                                                           "18-12-2026",
                                                                           "Kerala (32)",
                                                                           "LGST",
                                                                           "B2B",
                                                                           "200",
                                                                           "0",
                                                                           "0",
                                                                           "0",
                                                                           "36",
                                                                           "236"};
    }
    void gstr1Row() {
        QFETCH(QJsonObject, sale);
        QFETCH(QStringList, cells);
        // The second argument is the zero-based position of the row, and the shown number is one
        // more: 4 gives 5. The number is compared as a value here because gstr1Cells leaves it
        // out.
        const GridRow row = Gstr1ReportController::rowOf(SaleModel::fromJson(sale), 4);
        QCOMPARE(row.cells.value(0).toDouble(), 5.0);
        QCOMPARE(gstr1Cells(row), cells);
    }

    // On an invoice of two rates each head of GSTR-1 is the sum of its lines, equal to what the HSN
    // summary works out of the same sale, and the three add up to the invoice's tax.
    void gstr1HeadsEqualHsnSummary_data() {
        QTest::addColumn<QJsonObject>("sale");
        QTest::addColumn<double>("tax");
        // The expected tax is worked out by hand: 2000 at 5 % is 100 and 1500 at 18 % is 270,
        // together 370. The second row is 300 + 280 = 580. The third has 480 + 959.9994, which
        // puts digits into the fourth decimal place so that rounding there is tested too.
        QTest::newRow("local, 5 % and 18 %") << twoRateSale("LGST", 5, 2000, 18, 1500) << 370.0;
        QTest::newRow("local, 12 % and 28 %") << twoRateSale("LGST", 12, 2500, 28, 1000) << 580.0;
        QTest::newRow("interstate, 12 % and 18 %") << twoRateSale("IGST", 12, 4000, 18, 5333.33) << 1439.9994;
    }
    void gstr1HeadsEqualHsnSummary() {
        QFETCH(QJsonObject, sale);
        QFETCH(double, tax);
        const SaleModel model = SaleModel::fromJson(sale);
        double cgst = 0, sgst = 0, igst = 0;
        // The two rates must stay two summary lines. The size is checked before adding up, since a
        // merged line could still give the right sums and hide the mistake.
        const QList<HsnSummaryModel> lines = hsn_summary_model::hsnSummaryRows({model});
        QCOMPARE(lines.size(), 2);
        for (const HsnSummaryModel& line : lines) {
            cgst += line.totalCGST;
            sgst += line.totalSGST;
            igst += line.totalIGST;
        }
        const GridRow row = Gstr1ReportController::rowOf(model, 0);
        const QList<GridColumn> columns = Gstr1ReportController::columns();
        // Heads are found by column key, so moving a column does not disturb this test. A key that
        // is missing gives -1, which cannot equal a sum of these positive taxes or a plain zero,
        // so a lost column fails the comparison instead of passing as 0.
        auto head = [&](const char* key) {
            for (qsizetype i = 0; i < columns.size(); ++i)
                if (columns.at(i).key == QLatin1String(key)) return row.cells.value(i).toDouble();
            return -1.0;
        };
        // Both sides are brought to units of the fourth decimal place before comparing. The sums
        // are added up in different orders as doubles, and their last bits may differ although the
        // amounts are equal.
        QCOMPARE(money::toUnits4(head("cgst")), money::toUnits4(cgst));
        QCOMPARE(money::toUnits4(head("sgst")), money::toUnits4(sgst));
        QCOMPARE(money::toUnits4(head("igst")), money::toUnits4(igst));
        QCOMPARE(money::toUnits4(head("cgst") + head("sgst") + head("igst")), money::toUnits4(tax));
    }

    // Opening asks for today and no customer, the tax type always last (empty for all); Reset
    // restores today and keeps the rows and the type, which the next Filter sends; a failed load
    // keeps the earlier rows.
    void gstr1Loads() {
        int calls = 0;
        // The third request is the one that fails, so the number and order of loads in this test
        // matter: opening is the first, and the two getReports calls after Reset are the second
        // and third. One more load placed earlier would move the failure to the wrong step.
        server->on("/reports/sales", [&calls](const test::RecordedRequest&) {
            ++calls;
            if (calls == 3) return ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "down"}}, 500);
            return ScriptedAnswer::json(answer({localSale(), QJsonObject{{"_id", "s2"}, {"finalTotal", 10}}}));
        });
        Gstr1ReportController c;
        c.onInit();
        // onInit is not awaited, so the test waits for both conditions. The loading flag alone
        // could be read before the request has reached the server, and the count alone could be
        // reached before the answer has been applied.
        QVERIFY(test::waitUntil([&] { return calls == 1 && !c.isLoading.value(); }));
        QCOMPARE(c.salesList.size(), 2);
        const QByteArray first = server->requestsTo("/reports/sales").first().rawQuery;
        // The checks on the start and end of the raw query pin the order of the parameters as well
        // as their values. The customer and the tax type must be sent even when empty, so leaving
        // out an empty parameter would fail here.
        QVERIFY2(first.startsWith("from=18-12-2026&to=18-12-2026&customer=&type=Sales"), first.constData());
        QVERIFY2(first.endsWith("&customerTaxTreatment="), first.constData());
        QVERIFY2(first.contains("location=loc1"), first.constData());

        // All the filters are changed before Reset, so the checks below can tell a restored value
        // from one that was never touched. The tax type is the one that has to survive.
        c.taxTypeController.setText(QStringLiteral("B2B"));
        c.setPeriod(QStringLiteral("01-12-2026"), QStringLiteral("15-12-2026"));
        AccountModel customer;
        customer.id = QStringLiteral("c1");
        c.selectedCustomer.set(customer);
        c.customerController.setText(QStringLiteral("Asha"));
        QCOMPARE(c.dateRangeText(), QStringLiteral("(01-12-2026 to 15-12-2026)"));
        test::await(c.reset());
        // The count is still 1 after Reset has been awaited, which shows that Reset sends no
        // request of its own. The two rows still in the list are therefore those of the opening
        // load.
        QCOMPARE(calls, 1);
        QCOMPARE(c.fromDateController.text(), QStringLiteral("18-12-2026"));
        QCOMPARE(c.toDateController.text(), QStringLiteral("18-12-2026"));
        QVERIFY(!c.selectedCustomer.value().id);
        QCOMPARE(c.customerController.text(), QString());
        QCOMPARE(c.taxTypeController.text(), QStringLiteral("B2B"));
        QCOMPARE(c.salesList.size(), 2);

        test::await(c.getReports());
        QVERIFY(server->requestsTo("/reports/sales").last().rawQuery.endsWith("&customerTaxTreatment=B2B"));
        // This is the third request, answered with status 500. The list must still hold two sales
        // and the loading flag must be down, so a failure ends the loading without emptying the
        // table.
        test::await(c.getReports());
        QCOMPARE(calls, 3);
        QCOMPARE(c.salesList.size(), 2);
        QVERIFY(!c.isLoading.value());
    }

    // A late answer to an earlier load is dropped; only the latest ends the loading.
    void latestAnswerOnly() {
        int calls = 0;
        // The first answer is kept back at the server and the second goes out at once, which makes
        // the answers arrive in the opposite order to the requests.
        server->on("/reports/sales", [&calls](const test::RecordedRequest&) {
            ++calls;
            return calls == 1 ? ScriptedAnswer::heldBack(ScriptedAnswer::json(answer({QJsonObject{{"_id", "old"}}})))
                              : ScriptedAnswer::json(answer({localSale()}));
        });
        Gstr1ReportController c;
        auto first = c.getReports();
        // The second load may start only once the server holds the first request. Otherwise the
        // two could arrive in either order, and the wrong one would be call 1 and be held back.
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        auto second = c.getReports();
        test::await(std::move(second));
        QCOMPARE(c.salesList.size(), 1);
        QCOMPARE(c.salesList.at(0).id, QStringLiteral("s1"));
        // The first request is still unanswered at this point, yet the flag is down: the end of
        // the newer load is enough. The old answer is then released and its task awaited, so the
        // last check runs after the controller has had the chance to apply it.
        QVERIFY(!c.isLoading.value());
        QCOMPARE(server->releaseHeld(), 1);
        test::await(std::move(first));
        QCOMPARE(c.salesList.at(0).id, QStringLiteral("s1"));
    }

    // The workbook totals the seven keys wherever they are columns; GSTR-1 has five of them.
    void totalKeysPresent() {
        QStringList present;
        for (const GridColumn& col : Gstr1ReportController::columns())
            if (TaxReportController::totalKeys().contains(col.key)) present << col.key;
        QCOMPARE(present, (QStringList{"taxableAmount", "cgst", "sgst", "igst", "totalTaxAmount"}));
    }

    // GSTR-1's workbook, read back by exceljs: its "Total:" row totals every column the screen's
    // footer totals, the invoice amount too, and nothing else.
    void gstr1WorkbookTotals() {
        QStringList opened;
        // The opener stands in for the desktop: it notes the path and reports success, so no
        // program starts. It holds a reference to a local list, which is why it is removed right
        // after the export and before the checks that can leave the function early.
        setExportFileOpener([&opened](const QUrl& file) {
            opened << file.toLocalFile();
            return true;
        });
        Gstr1ReportController c;
        // The columns have to be built before the snapshot is taken, because fromColumns reads
        // them from the controller's grid. The rows are then made by the same rowOf that the cell
        // tests use.
        c.getTableHead(false);
        GridSnapshot grid = GridSnapshot::fromColumns(c.grid.tableColumns);
        QJsonObject second = localSale();
        second.insert("_id", "s2");
        // The second sale has the same tax as the first but another final total, so the expected
        // amounts are twice 200, 18, 18 and 36, while the invoice amount is 236 + 118.5 = 354.5.
        second.insert("finalTotal", 118.5);
        grid.rows << Gstr1ReportController::rowOf(SaleModel::fromJson(localSale()), 0)
                  << Gstr1ReportController::rowOf(SaleModel::fromJson(second), 1);
        // The export takes its rows from this function instead of from a widget. The snapshot is
        // captured by copy, so it has to be complete before this line.
        c.grid.attachGrid(&c, [grid] { return grid; });
        test::await(c.exportToCsv());
        setExportFileOpener(nullptr);
        QCOMPARE(opened.size(), 1);
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QJsonArray rows = peer.firstSheetRows(opened.first());
        // At least four rows are needed: the titles, the two sales and the totals. The totals are
        // then read as the last row, whatever stands between.
        QVERIFY2(rows.size() > 3, qPrintable(peer.error));
        QStringList titles;
        for (const QJsonValue& v : rows.at(0).toArray()) titles << v.toObject().value("value").toString();
        const QJsonArray total = rows.last().toArray();
        QCOMPARE(total.at(0).toObject().value("value").toString(), QStringLiteral("Total:"));
        const QHash<QString, double> expected{
            {"Taxable Amount", 400},  {"CGST", 36}, {"SGST", 36}, {"IGST", 0}, {"Total Tax Amount", 72},
            {"Invoice Amount", 354.5}};
        QCOMPARE(titles.size(), 14);
        // Cell 0 holds the "Total:" label, so counting starts at 1. A column without a total may
        // be a null cell, or undefined when the totals row ends before it; a 0 written there would
        // fail.
        for (qsizetype k = 1; k < titles.size(); ++k) {
            if (expected.contains(titles.at(k)))
                QCOMPARE(total.at(k).toObject().value("value").toDouble(), expected.value(titles.at(k)));
            else
                QVERIFY2(total.at(k).isNull() || total.at(k).isUndefined(), qPrintable(titles.at(k)));
        }
    }
};

KEMORA_TEST_MAIN(TestGstr1Report)
}  // namespace tst_gstr1_report

#include "tst_gstr1_report.moc"
