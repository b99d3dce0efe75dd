// The sales tax ledger: the cells of a sale's row, Reset reloading, and its landscape PDF; against a
// real HTTP server on loopback.
#include "app/modules/reports/sales_tax_report/controllers/sales_tax_report_controller.h"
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

namespace tst_sales_tax_report {

using namespace kemora;
using namespace kemora::test::tax_reports;

// The row test needs no controller object: rowOf and columns are static and work on a parsed sale
// alone. The other two tests build a controller on the stack, and its reset and export are
// coroutines, so test::await has to finish before a result is read.
class TestSalesTaxReport : public test::tax_reports::TaxReportTest {
    Q_OBJECT

private Q_SLOTS:
    // The ledger's cells: codes in line order ("Missing" for none), the state with or without its
    // code, "N/A " without a customer, "Goods" always, the sale's own totals, the payments' names.
    void ledgerRow_data() {
        QTest::addColumn<QJsonObject>("sale");
        QTest::addColumn<QStringList>("cells");
        const QJsonObject kerala{{"state", "Kerala"}, {"stateCode", "32"}};
        // Four lines for four codes: two products carry a taxId, the third has none, and the
        // fourth line has no product at all. The last two both read "Missing", so a line is not
        // dropped from the list for lack of a code.
        const QJsonArray lines{QJsonObject{{"product", QJsonObject{{"_id", "p1"}, {"taxId", "8471"}}}, {"quantity", 1}},
                               QJsonObject{{"product", QJsonObject{{"_id", "p2"}, {"taxId", "8528"}}}, {"quantity", 1}},
                               QJsonObject{{"product", QJsonObject{{"_id", "p3"}}}, {"quantity", 1}},
                               QJsonObject{{"quantity", 1}}};
        // The taxData totals are 1 on purpose while the sale's own figures are 1000 and 180: a row
        // that read the block would show "1" and fail. The figures agree with each other, 1000 -
        // 12.5 + 180 = 1167.5, which is also the sum of the two payments.
        QJsonObject sale{
            {"_id", "s1"},
            {"invoiceNo", "INV-7"},
            {"saleDate", "2026-12-18T10:00:00Z"},
            {"taxableValue", 1000},
            {"discount", 12.5},
            {"taxValue", 180},
            {"finalTotal", 1167.5},
            {"itemLines", lines},
            {"customer", QJsonObject{{"_id", "c1"}, {"name", "Asha Traders"}, {"gstin", "32AB"}, {"address", kerala}}},
            {"paymentLines", QJsonArray{QJsonObject{{"name", "Cash"}, {"amount", 100}},
                                        QJsonObject{{"name", "Federal Bank"}, {"amount", 1067.5}}}},
            {"taxData", QJsonObject{{"totalTaxableAmount", 1}, {"totalTaxAmount", 1}}}};
        QTest::newRow("codes, state with code, payments") << sale
                                                          << QStringList{"8471, 8528, Missing, Missing",
                                                                         "INV-7",
                                                                         "18-12-2026",
                                                                         "Goods",
                                                                         "Asha Traders",
                                                                         "Kerala (32)",
                                                                         "32AB",
                                                                         "1,000",
                                                                         "12.5",
                                                                         "180",
                                                                         "1,167.5",
                                                                         "Cash, Federal Bank"};
        // A QJsonObject copy is independent once changed, so taking fields out here leaves the
        // sale of the first row whole. The new customer has no gstin either, which explains the
        // empty cell after "Kerala ", whose trailing space stays when no code follows.
        QJsonObject noCode = sale;
        noCode.insert(
            "customer",
            QJsonObject{{"_id", "c1"}, {"name", "Asha Traders"}, {"address", QJsonObject{{"state", "Kerala"}}}});
        noCode.remove("itemLines");
        noCode.remove("paymentLines");
        QTest::newRow("state without code, no lines")
            << noCode << QStringList{"", "INV-7", "18-12-2026", "Goods", "Asha Traders", "Kerala ",
                                     "", "1,000", "12.5",       "180",   "1,167.5",      ""};
        // With nearly everything absent, missing texts show as empty and missing figures as "0",
        // while the two fixed texts "Goods" and "N/A " still appear.
        QJsonObject nobody{{"_id", "s2"}, {"finalTotal", 10}};
        QTest::newRow("no customer") << nobody
                                     << QStringList{"", "", "", "Goods", "", "N/A ", "", "0", "0", "0", "10", ""};
    }
    void ledgerRow() {
        QFETCH(QJsonObject, sale);
        QFETCH(QStringList, cells);
        const GridRow row = SalesTaxReportController::rowOf(SaleModel::fromJson(sale), 0);
        const QList<GridColumn> columns = SalesTaxReportController::columns(false);
        QStringList shown;
        // Hidden columns are skipped but still counted by i, because a row holds its cells by
        // position in the full column list. Numbering just the shown columns would pair headings
        // with the wrong cells.
        for (qsizetype i = 0; i < columns.size(); ++i)
            if (!columns.at(i).hidden) shown << cellDisplayText(columns.at(i), row.cells.value(i), row);
        QCOMPARE(shown, cells);
        // The serial number is the row index plus one, so index 0 gives 1. Its column is hidden
        // and missing from the texts above, so the cell is looked up by key.
        QCOMPARE(row.cells.value(columnIndex(columns, QStringLiteral("sn"))).toDouble(), 1.0);
    }

    // Reset empties the customer and both dates and loads at once: the request carries them empty.
    void ledgerResetReloads() {
        server->on("/reports/sales",
                   [](const test::RecordedRequest&) { return ScriptedAnswer::json(answer({localSale()})); });
        SalesTaxReportController c;
        c.onInit();
        // A loading flag that is down could also mean that nothing has started yet, so the wait
        // asks for the answered sale as well.
        QVERIFY(test::waitUntil([&] { return !c.isLoading.value() && c.salesList.size() == 1; }));
        AccountModel customer;
        customer.id = QStringLiteral("c1");
        // Without a chosen customer before the reset, the empty "customer=" below would prove
        // nothing.
        c.selectedCustomer.set(customer);
        test::await(c.reset());
        const auto requests = server->requestsTo("/reports/sales");
        QCOMPARE(requests.size(), 2);
        QVERIFY2(requests.last().rawQuery.startsWith("from=&to=&customer=&type=Sales"),
                 requests.last().rawQuery.constData());
        QVERIFY(!requests.last().rawQuery.contains("customerTaxTreatment"));
        QCOMPARE(c.dateRangeText(), QString());
    }

    // The ledger's PDF, the plain table: A4 turned to landscape, the title, the shown columns, read back
    // by poppler; its name carries the time in milliseconds.
    void ledgerPdfLandscape() {
        QByteArray bytes;
        QString name;
        SalesTaxReportController c;
        // Takes the place of the share step, so the test gets the file's bytes and name in memory.
        c.sharePdf = [&](QByteArray b, QString n) {
            bytes = b;
            name = n;
        };
        // onInit is not called in this test, so the columns have to be built here before the
        // snapshot copies them from the grid.
        c.getTableHead(false);
        GridSnapshot grid = GridSnapshot::fromColumns(c.grid.tableColumns);
        grid.rows << SalesTaxReportController::rowOf(SaleModel::fromJson(localSale()), 0);
        c.grid.attachGrid(&c, [grid] { return grid; });
        test::await(c.exportToPdf());
        QVERIFY(!bytes.isEmpty());
        QVERIFY2(name.startsWith(QStringLiteral("Sales Tax Reports-")) && name.endsWith(QStringLiteral(".pdf")),
                 qPrintable(name));
        // "Sales Tax Reports-" is 18 characters and ".pdf" is 4, which leaves the digits between
        // them. The comparison is exact, so timing::now() must give the same instant here as it
        // did during the export.
        QCOMPARE(name.mid(18).chopped(4), QString::number(timing::now().toMSecsSinceEpoch()));
        const QString path = env->filePath(QStringLiteral("ledger.pdf"));
        QVERIFY(test::writeFile(path, bytes));
        const QList<QSizeF> sizes = Probe::pageSizes(path);
        QCOMPARE(sizes.size(), 1);
        // Sizes are in points, 72 to the inch: 297 mm / 25.4 x 72 = 841.89 and 210 mm / 25.4 x 72
        // = 595.28. The larger figure as the width is what makes the page landscape.
        QVERIFY(qAbs(sizes.first().width() - 841.89) < 0.01 && qAbs(sizes.first().height() - 595.28) < 0.01);
        // The file names its creator, as pdfinfo reads it.
        const QString info = QString::fromUtf8(Probe::run(QStringLiteral("pdfinfo"), {path}));
        static const QRegularExpression creator(QStringLiteral("^Creator:\\s+(.*)$"),
                                                QRegularExpression::MultilineOption);
        QCOMPARE(creator.match(info).captured(1).trimmed(), QStringLiteral("Qarno"));
        const QString text = Probe::text(path);
        for (const char* part :
             {"Sales Tax Reports", "Voucher No", "INV-1", "Asha Traders", "32ABCDE1234F1Z5", "Goods", "# 1/1"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
        // The serial number column is hidden in the table head, so its heading must not reach the
        // paper.
        QVERIFY(!text.contains(QLatin1String("S.No")));
    }
};

KEMORA_TEST_MAIN(TestSalesTaxReport)
}  // namespace tst_sales_tax_report

#include "tst_sales_tax_report.moc"
