// What every tax report stands on: GSTR-2's lines (the frame's own report) and the gate of each tax
// report's route, whose denial page leads back.
#include "app/modules/reports/kit/controllers/gstr2_report_controller.h"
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

namespace tst_tax_report_frame {

using namespace kemora;
using namespace kemora::test::tax_reports;

class TestTaxReportFrame : public test::tax_reports::TaxReportTest {
    Q_OBJECT

private Q_SLOTS:
    // GSTR-2 asks for every document ("All") and makes one row per counted line: 2 × 100 at 18 %
    // split 18 / 18 (LGST with GST) or 36 IGST; LGST with another mode and "Domestic" are left out.
    // A failed load after that shows no rows.
    void gstr2Lines() {
        int calls = 0;
        server->on("/reports/sales", [&calls](const test::RecordedRequest&) {
            ++calls;
            if (calls == 2) return ScriptedAnswer::json(QJsonObject{{"success", false}}, 500);
            return ScriptedAnswer::json(
                answer({taxedSale("a", "LGST", "GST", "LGST"), taxedSale("b", "IGST", "GST", "IGST"),
                        taxedSale("c", "LGST", "VAT", "LGST"), taxedSale("d", "Domestic", "GST", "LGST"),
                        QJsonObject{{"_id", "e"}}}));
        });
        Gstr2ReportController c;
        test::await(c.getReports());
        QVERIFY(server->requestsTo("/reports/sales").first().rawQuery.contains("&type=All&"));
        QVERIFY(!server->requestsTo("/reports/sales").first().rawQuery.contains("customerTaxTreatment"));
        QCOMPARE(c.salesList.size(), 5);
        QCOMPARE(c.hsnSummaryList.size(), 2);
        const QList<GridColumn> large = Gstr2ReportController::columns(false);
        QCOMPARE(large.size(), 16);
        QCOMPARE(Gstr2ReportController::columns(true).size(), 10);
        QStringList texts;
        for (const HsnSummaryModel& line : c.hsnSummaryList.value()) {
            const GridRow row = Gstr2ReportController::rowOf(line, 0, large);
            QStringList cells;
            for (const char* key :
                 {"voucherNo", "hsn", "taxableAmount", "cgst", "sgst", "igst", "totalTaxAmount", "finalAmount"}) {
                const int i = columnIndex(large, QString::fromLatin1(key));
                cells << cellDisplayText(large.at(i), row.cells.value(i), row);
            }
            texts << cells.join(QLatin1Char('|'));
        }
        QCOMPARE(texts, (QStringList{"A|8471|200|18|18|0|36|236", "B|8471|200|0|0|36|36|236"}));
        test::await(c.getReports());
        QCOMPARE(c.salesList.size(), 5);
        QCOMPARE(c.hsnSummaryList.size(), 0);
        QVERIFY(!c.isLoading.value());
    }

    // Every tax report, GSTR-2 and GSTR-3B included, opens for "View Tax Report" or "View All
    // Reports" only; the denial page leads back.
    void gates_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("granted");
        QTest::newRow("GSTR-2, tax reports") << "/gstr2-report" << QStringList{"View Tax Report"} << true;
        QTest::newRow("GSTR-2, other") << "/gstr2-report" << QStringList{"View DSR/DSEP"} << false;
        QTest::newRow("GSTR-3B, all reports") << "/gstr3b-report" << QStringList{"View All Reports"} << true;
        QTest::newRow("GSTR-3B, none") << "/gstr3b-report" << QStringList{} << false;
        QTest::newRow("GSTR-1, other") << "/gstr1-report" << QStringList{"View Trial Balance"} << false;
        QTest::newRow("sales ledger, tax reports") << "/sales-tax-report" << QStringList{"View Tax Report"} << true;
        QTest::newRow("HSN-wise, none") << "/hsn-wise-report" << QStringList{} << false;
        QTest::newRow("HSN summary, all reports")
            << "/hsn-wise-summary-sales-report" << QStringList{"View All Reports"} << true;
    }
    void gates() {
        QFETCH(QString, route);
        QFETCH(QStringList, permissions);
        QFETCH(bool, granted);
        server->on("/reports/sales", [](const test::RecordedRequest&) { return ScriptedAnswer::json(answer({})); });
        UserModel user = test::userWith(permissions);
        user.id = QStringLiteral("u-staff");
        Registry::instance().find<UserstateController>()->user.set(user);
        test::HostWindow host;
        test::checkReportGate(host, route, granted, QStringLiteral("reportTitle"));
    }
};

KEMORA_TEST_MAIN(TestTaxReportFrame)
}  // namespace tst_tax_report_frame

#include "tst_tax_report_frame.moc"
