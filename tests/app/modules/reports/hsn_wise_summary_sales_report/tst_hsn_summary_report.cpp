// The HSN summary: a local line's halves adding up at the fourth place, the rows per code and rate
// and the CSV a small window exports, and the time a long period takes.
#include "app/modules/reports/hsn_wise_summary_sales_report/controllers/hsn_wise_summary_sales_report_controller.h"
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

namespace tst_hsn_summary_report {

using namespace kemora;
using namespace kemora::test::tax_reports;

class TestHsnSummaryReport : public test::tax_reports::TaxReportTest {
    Q_OBJECT

private Q_SLOTS:
    // A local line's CGST and SGST add up to its tax at the fourth place: the CGST is the rounded
    // half, the SGST the rest (0.5005 gives 0.2503 and 0.2502, never 0.2503 twice).
    void hsnHalvesAddUpAtTheFourthPlace_data() {
        QTest::addColumn<double>("excTax");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("cgst");
        QTest::addColumn<double>("sgst");
        QTest::newRow("0.5005") << 10.01 << 5.0 << 0.5005 << 0.2503 << 0.2502;
        QTest::newRow("0.0035") << 0.07 << 5.0 << 0.0035 << 0.0018 << 0.0017;
        QTest::newRow("even: 14.814") << 123.45 << 12.0 << 14.814 << 7.407 << 7.407;
    }
    void hsnHalvesAddUpAtTheFourthPlace() {
        QFETCH(double, excTax);
        QFETCH(double, rate);
        const QJsonObject product{
            {"_id", "p1"}, {"taxId", "8471"}, {"type", "Goods"}, {"taxScheme", QJsonObject{{"value", rate}}}};
        const QJsonObject sale{{"_id", "h1"},
                               {"invoiceNo", "INV-H1"},
                               {"gstType", "LGST"},
                               {"itemLines", QJsonArray{QJsonObject{{"product", product},
                                                                    {"quantity", 1},
                                                                    {"unit_price_exc_tax", excTax},
                                                                    {"unit_price_inc_tax", excTax}}}},
                               {"taxData", QJsonObject{{"taxTreatment", "LGST"}, {"taxMode", "GST"}}}};
        const QList<HsnSummaryModel> rows = hsn_summary_model::hsnLineRows({SaleModel::fromJson(sale)});
        QCOMPARE(rows.size(), 1);
        const HsnSummaryModel& row = rows.at(0);
        QTEST(row.totalTaxAmount, "tax");
        QTEST(row.totalCGST, "cgst");
        QTEST(row.totalSGST, "sgst");
        QCOMPARE(money::toUnits4(row.totalCGST) + money::toUnits4(row.totalSGST), money::toUnits4(row.totalTaxAmount));
    }

    // The summary adds the counted lines up per code and rate in the order codes first appear
    // (LGST's halves and IGST of one code in one row); a small window's "Export to Excel" writes
    // "Hsn Wise Report.csv", read back by SheetJS.
    void hsnSummaryRowsAndCsv() {
        server->on("/reports/sales", [](const test::RecordedRequest&) {
            QJsonObject other = taxedSale("f", "LGST", "GST", "LGST");
            QJsonArray lines = other.value("itemLines").toArray();
            QJsonObject line = lines.at(0).toObject();
            line.insert(
                "product",
                QJsonObject{
                    {"_id", "p9"}, {"taxId", "9999"}, {"type", "Service"}, {"taxScheme", QJsonObject{{"value", 5}}}});
            lines.replace(0, line);
            other.insert("itemLines", lines);
            return ScriptedAnswer::json(
                answer({other, taxedSale("a", "LGST", "GST", "LGST"), taxedSale("b", "IGST", "GST", "IGST"),
                        taxedSale("c", "Domestic", "GST", "LGST")}));
        });
        HsnWiseSummarySalesReportController c;
        test::await(c.getReports());
        QCOMPARE(c.hsnSummaryList.size(), 2);
        const QList<GridColumn> columns = c.tableHeadMobile();
        QCOMPARE(columns.size(), 11);
        GridSnapshot grid = GridSnapshot::fromColumns(columns);
        QStringList texts;
        for (qsizetype i = 0; i < c.hsnSummaryList.size(); ++i) {
            const GridRow row = Gstr2ReportController::rowOf(c.hsnSummaryList.at(i), i, columns);
            grid.rows << row;
            QStringList cells;
            for (qsizetype k = 0; k < columns.size(); ++k)
                cells << cellDisplayText(columns.at(k), row.cells.value(k), row);
            texts << cells.join(QLatin1Char('|'));
        }
        QCOMPARE(texts, (QStringList{"1|9999|Service|2|200|5|5|5|0|10|236", "2|8471|Goods|4|400|18|18|18|36|72|472"}));

        qputenv("KEMORA_DOWNLOAD_DIR", env->filePath(QStringLiteral("downloads")).toUtf8());
        c.grid.attachGrid(&c, [grid] { return grid; });
        test::await(c.exportSmallExcel());
        qunsetenv("KEMORA_DOWNLOAD_DIR");
        const QString file = env->filePath(QStringLiteral("downloads/Hsn Wise Report.csv"));
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QJsonArray rows = peer.readCsv(file);
        QVERIFY2(rows.size() == 3, qPrintable(peer.error));
        QCOMPARE(rows.at(0).toArray().at(1).toObject().value("value").toString(), QStringLiteral("HSN"));
        QCOMPARE(rows.at(2).toArray().at(1).toObject().value("value").toVariant().toString(), QStringLiteral("8471"));
    }

    // The HSN summary of 1,000 sales of 6 lines each (six codes): the answer is read off the window
    // thread and the lines are added up in one pass, so the window's longest pause stays under a
    // tenth of the whole load.
    void hsnSummaryBenchmark() {
        QJsonArray sales;
        for (int i = 0; i < 1000; ++i) {
            QJsonObject sale =
                taxedSale(QStringLiteral("s%1").arg(i), i % 2 ? "IGST" : "LGST", "GST", i % 2 ? "IGST" : "LGST");
            QJsonArray lines;
            for (int l = 0; l < 6; ++l) {
                const QJsonObject product{{"_id", QString("p%1").arg(l)},
                                          {"taxId", QString("84%1").arg(l)},
                                          {"type", "Goods"},
                                          {"taxScheme", QJsonObject{{"value", 18}}}};
                lines.append(QJsonObject{{"product", product},
                                         {"quantity", 1 + l},
                                         {"unit_price_exc_tax", 100},
                                         {"unit_price_inc_tax", 118}});
            }
            sale.insert("itemLines", lines);
            sales.append(sale);
        }
        test::BodyServer bodies(QJsonDocument(answer(sales)).toJson(QJsonDocument::Compact));
        installation::setApiBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(bodies.port()));
        HsnWiseSummarySalesReportController c;
        test::PauseWatch watch;
        watch.start();
        test::await(c.getReports(), 120000);
        watch.stop();
        QCOMPARE(c.salesList.size(), 1000);
        QCOMPARE(c.hsnSummaryList.size(), 6);
        QCOMPARE(c.hsnSummaryList.at(5).totalQuantity, 6000.0);
        qInfo("HSN summary of 1,000 sales x 6 lines: loaded in %.1f ms, longest pause %.1f ms",
              double(watch.elapsedNs()) / 1e6, double(watch.longestNs()) / 1e6);
        KEMORA_BENCH_ROW("longest window pause while the HSN summary of 1,000 sales x 6 lines loads, of the load",
                         double(watch.longestNs()) / double(watch.elapsedNs()), 0.1, "of the load");
    }
};

KEMORA_TEST_MAIN(TestHsnSummaryReport)
}  // namespace tst_hsn_summary_report

#include "tst_hsn_summary_report.moc"
