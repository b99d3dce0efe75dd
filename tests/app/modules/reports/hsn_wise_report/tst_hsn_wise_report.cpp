// The HSN-wise report's counts; against a real HTTP server on loopback.
#include "app/modules/reports/hsn_wise_report/controllers/hsn_wise_report_controller.h"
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

namespace tst_hsn_wise_report {

using namespace kemora;
using namespace kemora::test::tax_reports;

class TestHsnWiseReport : public test::tax_reports::TaxReportTest {
    Q_OBJECT

private Q_SLOTS:
    // The HSN-wise report asks for "Sales" and counts its lines against all the sales loaded, a
    // skipped sale included ("3 / 4 Sales"); an empty answer reads "0 / 0 Sales". Its large set
    // numbers the rows, its small one has no IGST; the workbook and PDF titles differ.
    void hsnWiseCounts() {
        int calls = 0;
        server->on("/reports/sales", [&calls](const test::RecordedRequest&) {
            ++calls;
            if (calls == 2) return ScriptedAnswer::json(answer({}));
            return ScriptedAnswer::json(
                answer({taxedSale("a", "LGST", "GST", "LGST"), taxedSale("b", "IGST", "GST", "IGST"),
                        taxedSale("c", "Domestic", "GST", "LGST"), taxedSale("e", "IGST", "GST", "IGST")}));
        });
        HsnWiseReportController c;
        test::await(c.getReports());
        QVERIFY(server->requestsTo("/reports/sales").first().rawQuery.contains("&type=Sales&"));
        QCOMPARE(c.countText(), QStringLiteral("3 / 4 Sales"));
        const QList<GridColumn> large = c.tableHead();
        QCOMPARE(large.size(), 17);
        QCOMPARE(large.first().key, QStringLiteral("sn"));
        QCOMPARE(large.first().width.value, 70.0);
        const GridColumn voucher = large.at(columnIndex(large, QStringLiteral("voucherNo")));
        QVERIFY(voucher.footerTextOf);
        QCOMPARE(voucher.footerTextOf(), QStringLiteral("3 / 4 Sales"));
        QCOMPARE(columnIndex(c.tableHeadMobile(), QStringLiteral("igst")), -1);
        test::await(c.getReports());
        QCOMPARE(voucher.footerTextOf(), QStringLiteral("0 / 0 Sales"));
        QString pdfTitle;
        c.exportPdf = [&pdfTitle](QString title, GridSnapshot) -> QCoro::Task<> {
            pdfTitle = title;
            co_return;
        };
        test::await(c.exportToPdf());
        QCOMPARE(pdfTitle, QStringLiteral("HSN Wise Sale"));
        QCOMPARE(c.title(), QStringLiteral("HSN Wise Sales Reports"));
    }
};

KEMORA_TEST_MAIN(TestHsnWiseReport)
}  // namespace tst_hsn_wise_report

#include "tst_hsn_wise_report.moc"
