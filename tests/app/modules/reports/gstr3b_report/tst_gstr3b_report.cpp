// GSTR-3B's workbook: its own title, and the keys present totalled, read back by exceljs.
#include "app/modules/reports/gstr3b_report/controllers/gstr3b_report_controller.h"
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

namespace tst_gstr3b_report {

using namespace kemora;
using namespace kemora::test::tax_reports;

// Builds the workbook without a window: the controller's small column set is filled with rows from
// two taxed sales, offered to the export as an attached grid, written to a file and read back cell
// by cell. The column set must be loaded before the snapshot is made, because the snapshot and
// each row are built from it.
class TestGstr3bReport : public test::tax_reports::TaxReportTest {
    Q_OBJECT

private Q_SLOTS:
    // GSTR-3B's workbook carries its own title; on the small column set it totals the keys present
    // (no IGST column there), read back by exceljs.
    void gstr3bWorkbook() {
        QStringList opened;
        setExportFileOpener([&opened](const QUrl& file) {
            opened << file.toLocalFile();
            return true;
        });
        Gstr3bReportController c;
        c.getTableHead(true);
        GridSnapshot grid = GridSnapshot::fromColumns(c.grid.tableColumns);
        const QList<HsnSummaryModel> lines =
            hsn_summary_model::hsnLineRows({SaleModel::fromJson(taxedSale("a", "LGST", "GST", "LGST")),
                                            SaleModel::fromJson(taxedSale("b", "IGST", "GST", "IGST"))});
        for (qsizetype i = 0; i < lines.size(); ++i)
            grid.rows << Gstr2ReportController::rowOf(lines.at(i), i, c.grid.tableColumns);
        // The lambda takes its own copy of the grid, so the rows must be complete by now; one
        // added later would not reach the export.
        c.grid.attachGrid(&c, [grid] { return grid; });
        test::await(c.exportToCsv());
        // Cleared before the first check: a failing check returns at once and would leave the
        // opener referring to a list that no longer exists.
        setExportFileOpener(nullptr);
        QCOMPARE(opened.size(), 1);
        QVERIFY2(QFileInfo(opened.first()).fileName().contains(QStringLiteral("GSTR 3B Report")),
                 qPrintable(opened.first()));
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QJsonArray rows = peer.firstSheetRows(opened.first());
        QVERIFY2(rows.size() > 3, qPrintable(peer.error));
        QStringList titles;
        for (const QJsonValue& v : rows.at(0).toArray()) titles << v.toObject().value("value").toString();
        QCOMPARE(titles, (QStringList{"S/n", "HSN", "Type", "Total Quantity", "Total Taxable Amount", "Tax Rate",
                                      "Total CGST", "Total SGST", "Total Tax Amount", "Final Amount"}));
        const QJsonArray total = rows.last().toArray();
        QCOMPARE(total.at(0).toObject().value("value").toString(), QStringLiteral("Total:"));
        QCOMPARE(total.at(3).toObject().value("value").toDouble(), 4.0);    // quantity
        QCOMPARE(total.at(4).toObject().value("value").toDouble(), 400.0);  // taxable
        // A cell beyond the end of the row would read as undefined, not null, so this also shows
        // that the row reaches the rate column.
        QVERIFY(total.at(5).isNull());                                      // the rate is no total key
        QCOMPARE(total.at(6).toObject().value("value").toDouble(), 18.0);   // CGST
        QCOMPARE(total.at(8).toObject().value("value").toDouble(), 72.0);   // all tax
        // The final amount is the taxable 400 plus the 72 of tax.
        QCOMPARE(total.at(9).toObject().value("value").toDouble(), 472.0);
    }
};

KEMORA_TEST_MAIN(TestGstr3bReport)
}  // namespace tst_gstr3b_report

#include "tst_gstr3b_report.moc"
