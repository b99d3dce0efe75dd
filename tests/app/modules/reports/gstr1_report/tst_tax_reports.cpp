// The tax reports' frame and GSTR-1: the cells of a sale's row, the request each load sends (today's
// period, an empty customer, the tax type always sent), Reset keeping the rows shown and the tax
// type, a failed load keeping the earlier rows, and only the latest answer applied; against a real
// HTTP server on loopback.
#include "app/data/models/hsn_summary_model.h"
#include "app/data/models/money.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/reports/gstr1_report/controllers/gstr1_report_controller.h"
#include "app/modules/reports/gstr3b_report/controllers/gstr3b_report_controller.h"
#include "app/modules/reports/hsn_wise_report/controllers/hsn_wise_report_controller.h"
#include "app/modules/reports/hsn_wise_summary_sales_report/controllers/hsn_wise_summary_sales_report_controller.h"
#include "app/modules/reports/sales_tax_report/controllers/sales_tax_report_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/bench.h"
#include "tests/support/body_server.h"
#include "tests/support/coro.h"
#include "tests/support/file_write.h"
#include "tests/support/host_window.h"
#include "tests/support/pause_watch.h"
#include "tests/support/report_gate.h"
#include "tests/support/session_at.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

namespace tst_tax_reports {

using namespace kemora;
using kemora::test::pdfprobe::Probe;
using test::ScriptedAnswer;

namespace {

// A sale of 2 × 100 at 18 %, local (CGST and SGST lines), to a registered customer.
QJsonObject localSale() {
    // The block's totals agree with its lines: 18 + 18 = 36, and 200 + 36 = 236. The sale carries
    // no itemLines, so it suits the reports that read the tax block; tests of the HSN rows need
    // taxedSale or twoRateSale, whose products have a code and a rate.
    return {{"_id", "s1"},
            {"invoiceNo", "INV-1"},
            {"saleDate", "2026-12-18T10:00:00Z"},
            {"finalTotal", 236},
            {"customer", QJsonObject{{"_id", "c1"}, {"name", "Asha Traders"}, {"gstin", "32ABCDE1234F1Z5"}}},
            {"taxData", QJsonObject{{"totalTaxableAmount", 200},
                                    {"totalTaxAmount", 36},
                                    {"placeOfSupply", "Kerala"},
                                    {"stateCode", "32"},
                                    {"taxTreatment", "LGST"},
                                    {"customerTreatment", "B2B"},
                                    {"taxLines", QJsonArray{QJsonObject{{"title", "CGST"}, {"amount", 18}},
                                                            QJsonObject{{"title", "SGST"}, {"amount", 18}}}}}}};
}

// A sale of two rates as the service files it: one line per product, and per rate one tax line of
// each title (local: CGST and SGST halves; interstate: IGST).
QJsonObject twoRateSale(const QString& gstType, double rateA, double excA, double rateB, double excB) {
    // The code shown as HSN is kept in the product's taxId, and the rate in taxScheme.value. The
    // two products get different ids and codes, so their lines cannot fall together in the
    // summary.
    auto product = [](const QString& id, const QString& hsn, double rate) {
        return QJsonObject{{"_id", id}, {"taxId", hsn}, {"type", "Goods"}, {"taxScheme", QJsonObject{{"value", rate}}}};
    };
    // The price before tax is the base: 2000 at 5 % gives 100 and 1500 at 18 % gives 270. The
    // amounts are left unrounded, so 5333.33 at 18 % keeps all of 959.9994.
    const double taxA = excA * rateA / 100, taxB = excB * rateB / 100;
    QJsonArray taxLines;
    if (gstType == QLatin1String("IGST")) {
        taxLines << QJsonObject{{"title", "IGST"}, {"amount", taxA}}
                 << QJsonObject{{"title", "IGST"}, {"amount", taxB}};
    } else {
        // For the 5 % and 18 % sale this makes four lines: CGST 50, SGST 50, CGST 135, SGST 135. A
        // head that took just the first line of its title would show 50 instead of 185, which is
        // what the two-rate test is there to catch.
        for (const double tax : {taxA, taxB})
            taxLines << QJsonObject{{"title", "CGST"}, {"amount", tax / 2}}
                     << QJsonObject{{"title", "SGST"}, {"amount", tax / 2}};
    }
    // The same tax is stated twice, in the prices of the item lines and in the tax block. GSTR-1
    // reads the block and the HSN summary works from the lines, so the two must agree here for
    // their comparison to mean anything. For a local sale the mode "GST" is needed too, since LGST
    // lines with another mode are not counted.
    return {{"_id", "two"},
            {"invoiceNo", "INV-2R"},
            {"gstType", gstType},
            {"finalTotal", excA + taxA + excB + taxB},
            {"itemLines", QJsonArray{QJsonObject{{"product", product("pa", "8471", rateA)},
                                                 {"quantity", 1},
                                                 {"unit_price_exc_tax", excA},
                                                 {"unit_price_inc_tax", excA + taxA}},
                                     QJsonObject{{"product", product("pb", "8528", rateB)},
                                                 {"quantity", 1},
                                                 {"unit_price_exc_tax", excB},
                                                 {"unit_price_inc_tax", excB + taxB}}}},
            {"taxData", QJsonObject{{"taxTreatment", gstType},
                                    {"taxMode", "GST"},
                                    {"totalTaxableAmount", excA + excB},
                                    {"totalTaxAmount", taxA + taxB},
                                    {"taxLines", taxLines}}}};
}

// The cells of a GSTR-1 row after the number, as texts.
QStringList cells(const GridRow& row) {
    // Starts past the running number, which gstr1Row compares on its own as a number. Columns and
    // cells share one index, so the order of columns() decides the order of the texts returned.
    QStringList out;
    const QList<GridColumn> columns = Gstr1ReportController::columns();
    for (qsizetype i = 1; i < columns.size(); ++i) out << cellDisplayText(columns.at(i), row.cells.value(i), row);
    return out;
}

// A sale whose one line is 2 × 100 at 18 % (118 with tax), with its treatment and split.
QJsonObject taxedSale(const QString& id, const QString& treatment, const QString& mode, const QString& gstType) {
    // The block holds a treatment and a mode but neither totals nor tax lines, so the amounts the
    // HSN reports show must come from the item line: 2 × 100 = 200, tax 36, with tax 236. The
    // treatment and the sale's own gstType are separate arguments, which lets a test pair
    // "Domestic" with LGST. The invoice number is the id in capitals, so "a" appears as "A" in the
    // voucher column.
    const QJsonObject product{
        {"_id", "p1"}, {"taxId", "8471"}, {"type", "Goods"}, {"taxScheme", QJsonObject{{"value", 18}}}};
    return {{"_id", id},
            {"invoiceNo", id.toUpper()},
            {"gstType", gstType},
            {"finalTotal", 236},
            {"itemLines",
             QJsonArray{QJsonObject{
                 {"product", product}, {"quantity", 2}, {"unit_price_exc_tax", 100}, {"unit_price_inc_tax", 118}}}},
            {"taxData", QJsonObject{{"taxTreatment", treatment}, {"taxMode", mode}}}};
}

// Wraps the sales the way the loads expect a successful answer: a success flag beside the list
// under "data". The benchmark sends the same shape through another server.
QJsonObject answer(const QJsonArray& sales) {
    return {{"success", true}, {"data", sales}};
}

}  // namespace

// The temporary environment and the server are built anew for each test function and each of its
// data rows, so scripted answers, recorded requests and call counts do not carry over. Controllers
// are locals of the tests and are gone before cleanup takes the server away.
class TestTaxReports : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    std::unique_ptr<test::TempEnv> env;

private Q_SLOTS:
    // The server has to exist before its address can be stored, and the address has to be stored
    // before a controller sends its first request. The fixed clock is what turns "today" into
    // 18-12-2026 in the queries and makes the time in the PDF's name predictable.
    void init() {
        env = std::make_unique<test::TempEnv>();
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        test::sessionAtMainLocation();
        timing::setNowOverride([] { return QDateTime(QDate(2026, 12, 18), QTime(9, 30)); });
    }
    // Qt Test calls this after a failed test as well, so the clock, the registry and the stored
    // address do not leak into the next one. The registry is emptied while the server and the
    // temporary environment still exist.
    void cleanup() {
        timing::setNowOverride({});
        Registry::instance().reset();
        installation::reset();
        server.reset();
        env.reset();
    }

    // The cells of a sale's row: each head the sum of its title's lines, the block's own totals,
    // and what a missing tax block, customer or invoice number shows.
    void gstr1Row_data() {
        // Each list gives the 13 columns after the number in the order of
        // Gstr1ReportController::columns(). The rows start from one complete sale and take parts
        // away, so a difference in the texts points at the part removed.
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
        QJsonObject igst = localSale();
        QJsonObject tax = igst.value("taxData").toObject();
        // The line titled "igst" must not count: 36 is expected, where ignoring case would give
        // 41. As there are no CGST or SGST lines in this block, those two heads read 0 and not
        // blank.
        tax.insert("taxLines", QJsonArray{QJsonObject{{"title", "IGST"}, {"amount", 36}},
                                          QJsonObject{{"title", "igst"}, {"amount", 5}}});
        tax.insert("taxTreatment", "IGST");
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
        // Blank and "N/A" are not interchangeable: the tax number and the invoice number say
        // "N/A", while the name, the date and the treatments are empty. The final total belongs to
        // the sale itself, so it survives without a tax block.
        QJsonObject bare{{"_id", "s2"}, {"finalTotal", 50.5}};
        QTest::newRow("no tax block, customer or number")
            << bare << QStringList{"", "N/A", "N/A", "", " ()", "", "", "0", "0", "0", "0", "0", "50.5"};
        QJsonObject noLines = localSale();
        QJsonObject t2 = noLines.value("taxData").toObject();
        // toObject() returns a copy, so the changed block has to be inserted back into the sale.
        // Without that the lines would still be there and this row would repeat the first one.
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
        // Position 4 must come out as number 5, as rows are counted from 0 and shown from 1.
        const GridRow row = Gstr1ReportController::rowOf(SaleModel::fromJson(sale), 4);
        QCOMPARE(row.cells.value(0).toDouble(), 5.0);
        // The fetched list is also called cells and hides the helper of that name, so the call has
        // to be qualified with the namespace.
        QCOMPARE(tst_tax_reports::cells(row), cells);
    }

    // On an invoice of two rates each head of GSTR-1 is the sum of its lines, equal to what the HSN
    // summary works out of the same sale, and the three add up to the invoice's tax.
    void gstr1HeadsEqualHsnSummary_data() {
        QTest::addColumn<QJsonObject>("sale");
        QTest::addColumn<double>("tax");
        // Tax by hand: 100 + 270 = 370, then 300 + 280 = 580, then 480 + 959.9994 = 1439.9994. The
        // first two test the split into halves and the last the IGST head, with an amount that
        // uses the fourth decimal place.
        QTest::newRow("local, 5 % and 18 %") << twoRateSale("LGST", 5, 2000, 18, 1500) << 370.0;
        QTest::newRow("local, 12 % and 28 %") << twoRateSale("LGST", 12, 2500, 28, 1000) << 580.0;
        QTest::newRow("interstate, 12 % and 18 %") << twoRateSale("IGST", 12, 4000, 18, 5333.33) << 1439.9994;
    }
    void gstr1HeadsEqualHsnSummary() {
        QFETCH(QJsonObject, sale);
        QFETCH(double, tax);
        const SaleModel model = SaleModel::fromJson(sale);
        double cgst = 0, sgst = 0, igst = 0;
        // One sale goes in and one line per rate must come out. Both lines are then added up by
        // head, to be set against the single GSTR-1 row made from the same model.
        const QList<HsnSummaryModel> lines = hsn_summary_model::hsnSummaryRows({model});
        QCOMPARE(lines.size(), 2);
        for (const HsnSummaryModel& line : lines) {
            cgst += line.totalCGST;
            sgst += line.totalSGST;
            igst += line.totalIGST;
        }
        const GridRow row = Gstr1ReportController::rowOf(model, 0);
        const QList<GridColumn> columns = Gstr1ReportController::columns();
        // Looks the head up by key and not by position. The fallback of -1 differs from an honest
        // 0, which matters for the IGST of a local sale: a missing column would otherwise compare
        // equal.
        auto head = [&](const char* key) {
            for (qsizetype i = 0; i < columns.size(); ++i)
                if (columns.at(i).key == QLatin1String(key)) return row.cells.value(i).toDouble();
            return -1.0;
        };
        QCOMPARE(money::toUnits4(head("cgst")), money::toUnits4(cgst));
        QCOMPARE(money::toUnits4(head("sgst")), money::toUnits4(sgst));
        QCOMPARE(money::toUnits4(head("igst")), money::toUnits4(igst));
        // Comparing the heads with the HSN summary shows that the two agree, and this line adds
        // that they agree on the right amount. In the local rows a half counted twice or lost
        // would show up here.
        QCOMPARE(money::toUnits4(head("cgst") + head("sgst") + head("igst")), money::toUnits4(tax));
    }

    // Opening asks for today and no customer, the tax type always last (empty for all); Reset
    // restores today and keeps the rows and the type, which the next Filter sends; a failed load
    // keeps the earlier rows.
    void gstr1Loads() {
        int calls = 0;
        // Answers go by call number: 1 is the opening load, 2 the Filter after Reset, 3 the
        // failure with status 500. Reset is expected to send nothing, and the count of 1 checked
        // after it proves that.
        server->on("/reports/sales", [&calls](const test::RecordedRequest&) {
            ++calls;
            if (calls == 3) return ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "down"}}, 500);
            return ScriptedAnswer::json(answer({localSale(), QJsonObject{{"_id", "s2"}, {"finalTotal", 10}}}));
        });
        Gstr1ReportController c;
        c.onInit();
        // The load started by onInit runs on by itself, so the test has to wait for its request
        // and for its end. Testing the flag alone could succeed before the load has begun.
        QVERIFY(test::waitUntil([&] { return calls == 1 && !c.isLoading.value(); }));
        QCOMPARE(c.salesList.size(), 2);
        const QByteArray first = server->requestsTo("/reports/sales").first().rawQuery;
        // The period is the day of the fixed clock, given as both start and end. The customer
        // stays in the query although empty, and its place between the dates and the type is part
        // of what is checked.
        QVERIFY2(first.startsWith("from=18-12-2026&to=18-12-2026&customer=&type=Sales"), first.constData());
        QVERIFY2(first.endsWith("&customerTaxTreatment="), first.constData());
        QVERIFY2(first.contains("location=loc1"), first.constData());

        // Every filter gets a value that differs from its default, so that the checks after Reset
        // cannot pass by accident. Customer has two parts, the chosen account and the text in its
        // field, and both must be cleared.
        c.taxTypeController.setText(QStringLiteral("B2B"));
        c.setPeriod(QStringLiteral("01-12-2026"), QStringLiteral("15-12-2026"));
        AccountModel customer;
        customer.id = QStringLiteral("c1");
        c.selectedCustomer.set(customer);
        c.customerController.setText(QStringLiteral("Asha"));
        QCOMPARE(c.dateRangeText(), QStringLiteral("(01-12-2026 to 15-12-2026)"));
        test::await(c.reset());
        QCOMPARE(calls, 1);
        QCOMPARE(c.fromDateController.text(), QStringLiteral("18-12-2026"));
        QCOMPARE(c.toDateController.text(), QStringLiteral("18-12-2026"));
        QVERIFY(!c.selectedCustomer.value().id);
        QCOMPARE(c.customerController.text(), QString());
        QCOMPARE(c.taxTypeController.text(), QStringLiteral("B2B"));
        QCOMPARE(c.salesList.size(), 2);

        test::await(c.getReports());
        QVERIFY(server->requestsTo("/reports/sales").last().rawQuery.endsWith("&customerTaxTreatment=B2B"));
        // After the failed load the two earlier sales must still be listed and the flag must be
        // down; a flag left up would look like a load that never ends.
        test::await(c.getReports());
        QCOMPARE(calls, 3);
        QCOMPARE(c.salesList.size(), 2);
        QVERIFY(!c.isLoading.value());
    }

    // A late answer to an earlier load is dropped; only the latest ends the loading.
    void latestAnswerOnly() {
        int calls = 0;
        // Holding back the first answer forces the awkward order: request 1, request 2, answer 2,
        // answer 1. The sales carry different ids, "old" and "s1", so the list shows which answer
        // was applied.
        server->on("/reports/sales", [&calls](const test::RecordedRequest&) {
            ++calls;
            return calls == 1 ? ScriptedAnswer::heldBack(ScriptedAnswer::json(answer({QJsonObject{{"_id", "old"}}})))
                              : ScriptedAnswer::json(answer({localSale()}));
        });
        Gstr1ReportController c;
        auto first = c.getReports();
        // Waiting until one request is held guarantees that the older load is call 1. Started
        // together, the two requests might reach the server in either order.
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        auto second = c.getReports();
        test::await(std::move(second));
        QCOMPARE(c.salesList.size(), 1);
        QCOMPARE(c.salesList.at(0).id, QStringLiteral("s1"));
        QVERIFY(!c.isLoading.value());
        QCOMPARE(server->releaseHeld(), 1);
        // The older task has to be awaited after its answer is released. Checking the list
        // straight away would prove nothing, because the late answer might not have been handled
        // yet.
        test::await(std::move(first));
        QCOMPARE(c.salesList.at(0).id, QStringLiteral("s1"));
    }

    // The workbook totals the seven keys wherever they are columns; GSTR-1 has five of them.
    void totalKeysPresent() {
        // The keys are collected in column order, so the comparison fixes the order of the five as
        // well as their presence. The invoice amount is not among them although the workbook
        // totals it, as the next test shows.
        QStringList present;
        for (const GridColumn& col : Gstr1ReportController::columns())
            if (TaxReportController::totalKeys().contains(col.key)) present << col.key;
        QCOMPARE(present, (QStringList{"taxableAmount", "cgst", "sgst", "igst", "totalTaxAmount"}));
    }

    // GSTR-1's workbook, read back by exceljs: its "Total:" row totals every column the screen's
    // footer totals, the invoice amount too, and nothing else.
    void gstr1WorkbookTotals() {
        QStringList opened;
        // Catches the path of the finished workbook in place of opening it. The lambda refers to a
        // local list, so the opener is cleared as soon as the export has been awaited.
        setExportFileOpener([&opened](const QUrl& file) {
            opened << file.toLocalFile();
            return true;
        });
        Gstr1ReportController c;
        c.getTableHead(false);
        // The snapshot takes its columns from the grid that getTableHead has just filled. It is
        // copied into the function given to attachGrid, so rows added afterwards would not reach
        // the workbook.
        GridSnapshot grid = GridSnapshot::fromColumns(c.grid.tableColumns);
        QJsonObject second = localSale();
        second.insert("_id", "s2");
        second.insert("finalTotal", 118.5);
        grid.rows << Gstr1ReportController::rowOf(SaleModel::fromJson(localSale()), 0)
                  << Gstr1ReportController::rowOf(SaleModel::fromJson(second), 1);
        c.grid.attachGrid(&c, [grid] { return grid; });
        test::await(c.exportToCsv());
        setExportFileOpener(nullptr);
        QCOMPARE(opened.size(), 1);
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QJsonArray rows = peer.firstSheetRows(opened.first());
        QVERIFY2(rows.size() > 3, qPrintable(peer.error));
        QStringList titles;
        for (const QJsonValue& v : rows.at(0).toArray()) titles << v.toObject().value("value").toString();
        const QJsonArray total = rows.last().toArray();
        QCOMPARE(total.at(0).toObject().value("value").toString(), QStringLiteral("Total:"));
        // Two sales with equal tax blocks double the amounts: 2 × 200 = 400, 2 × 18 = 36 for each
        // half and 2 × 36 = 72. The final totals differ on purpose, 236 + 118.5 = 354.5.
        const QHash<QString, double> expected{
            {"Taxable Amount", 400},  {"CGST", 36}, {"SGST", 36}, {"IGST", 0}, {"Total Tax Amount", 72},
            {"Invoice Amount", 354.5}};
        QCOMPARE(titles.size(), 14);
        // Goes over all the columns after the "Total:" label, not just those expected, so a total
        // written under a text column fails with that column's title as the message. A totals row
        // that stops early gives undefined cells, which count as empty.
        for (qsizetype k = 1; k < titles.size(); ++k) {
            if (expected.contains(titles.at(k)))
                QCOMPARE(total.at(k).toObject().value("value").toDouble(), expected.value(titles.at(k)));
            else
                QVERIFY2(total.at(k).isNull() || total.at(k).isUndefined(), qPrintable(titles.at(k)));
        }
    }

    // The ledger's cells: codes in line order ("Missing" for none), the state with or without its
    // code, "N/A " without a customer, "Goods" always, the sale's own totals, the payments' names.
    void ledgerRow_data() {
        QTest::addColumn<QJsonObject>("sale");
        QTest::addColumn<QStringList>("cells");
        const QJsonObject kerala{{"state", "Kerala"}, {"stateCode", "32"}};
        // The four lines cover both ways a code can be absent: the third has a product without one
        // and the fourth has no product at all. Each shows as "Missing" in its own place, and
        // equal texts are not merged.
        const QJsonArray lines{QJsonObject{{"product", QJsonObject{{"_id", "p1"}, {"taxId", "8471"}}}, {"quantity", 1}},
                               QJsonObject{{"product", QJsonObject{{"_id", "p2"}, {"taxId", "8528"}}}, {"quantity", 1}},
                               QJsonObject{{"product", QJsonObject{{"_id", "p3"}}}, {"quantity", 1}},
                               QJsonObject{{"quantity", 1}}};
        // The tax block says 1 and 1 on purpose, while the sale's own fields say 1000 and 180. The
        // expected cells show the latter, so a ledger that read the block as GSTR-1 does would
        // fail. The amounts fit together: 1000 − 12.5 + 180 = 1167.5, which is also the sum of the
        // two payments.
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
        // Leaves out the state code, the tax number, the lines and the payments. The state keeps a
        // space after its name, and no lines at all gives an empty code cell, not "Missing".
        QJsonObject noCode = sale;
        noCode.insert(
            "customer",
            QJsonObject{{"_id", "c1"}, {"name", "Asha Traders"}, {"address", QJsonObject{{"state", "Kerala"}}}});
        noCode.remove("itemLines");
        noCode.remove("paymentLines");
        QTest::newRow("state without code, no lines")
            << noCode << QStringList{"", "INV-7", "18-12-2026", "Goods", "Asha Traders", "Kerala ",
                                     "", "1,000", "12.5",       "180",   "1,167.5",      ""};
        // The ledger differs from GSTR-1 on a bare sale: its invoice and tax numbers are blank,
        // not "N/A", and the state reads "N/A " with a trailing space.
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
        // Hidden columns still have a cell in the row, so the index must run over all the columns
        // and skip inside the loop. The number column is a hidden one, which is why it is absent
        // from the expected texts and is looked up by its key below.
        for (qsizetype i = 0; i < columns.size(); ++i)
            if (!columns.at(i).hidden) shown << cellDisplayText(columns.at(i), row.cells.value(i), row);
        QCOMPARE(shown, cells);
        QCOMPARE(row.cells.value(columnIndex(columns, QStringLiteral("sn"))).toDouble(), 1.0);
    }

    // Reset empties the customer and both dates and loads at once: the request carries them empty.
    void ledgerResetReloads() {
        server->on("/reports/sales",
                   [](const test::RecordedRequest&) { return ScriptedAnswer::json(answer({localSale()})); });
        SalesTaxReportController c;
        c.onInit();
        // The opening load must be over before Reset; otherwise the count of two requests further
        // down would not separate the opening load from the one Reset starts.
        QVERIFY(test::waitUntil([&] { return !c.isLoading.value() && c.salesList.size() == 1; }));
        AccountModel customer;
        customer.id = QStringLiteral("c1");
        c.selectedCustomer.set(customer);
        // Reset here behaves unlike GSTR-1's: it empties the dates instead of going back to today,
        // and it loads before its task ends. The second recorded request is therefore its own, and
        // an empty period also gives an empty range text.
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
        // Replaces the sharing step, so the finished bytes and the file name stay in the test.
        // Both locals are captured by reference and are filled while exportToPdf is being awaited.
        c.sharePdf = [&](QByteArray b, QString n) {
            bytes = b;
            name = n;
        };
        c.getTableHead(false);
        GridSnapshot grid = GridSnapshot::fromColumns(c.grid.tableColumns);
        grid.rows << SalesTaxReportController::rowOf(SaleModel::fromJson(localSale()), 0);
        c.grid.attachGrid(&c, [grid] { return grid; });
        test::await(c.exportToPdf());
        QVERIFY(!bytes.isEmpty());
        QVERIFY2(name.startsWith(QStringLiteral("Sales Tax Reports-")) && name.endsWith(QStringLiteral(".pdf")),
                 qPrintable(name));
        // "Sales Tax Reports-" has 18 characters and ".pdf" has 4, so what is left between them is
        // the time. It can be compared exactly because the clock is fixed; with a running clock
        // the two readings could differ.
        QCOMPARE(name.mid(18).chopped(4), QString::number(timing::now().toMSecsSinceEpoch()));
        // The probe's tools read from a path, so the bytes are first written to a file in the
        // temporary environment.
        const QString path = env->filePath(QStringLiteral("ledger.pdf"));
        QVERIFY(test::writeFile(path, bytes));
        const QList<QSizeF> sizes = Probe::pageSizes(path);
        QCOMPARE(sizes.size(), 1);
        // A4 is 595.28 by 841.89 points, and landscape puts the longer side in the width. The
        // small tolerance allows for the rounding of sizes in the PDF.
        QVERIFY(qAbs(sizes.first().width() - 841.89) < 0.01 && qAbs(sizes.first().height() - 595.28) < 0.01);
        // The file names its creator, as pdfinfo reads it.
        const QString info = QString::fromUtf8(Probe::run(QStringLiteral("pdfinfo"), {path}));
        // The multiline option makes ^ and $ match at each line of pdfinfo's output; without it
        // the pattern would have to match the whole text, and the creator is one line among
        // several.
        static const QRegularExpression creator(QStringLiteral("^Creator:\\s+(.*)$"),
                                                QRegularExpression::MultilineOption);
        QCOMPARE(creator.match(info).captured(1).trimmed(), QStringLiteral("Qarno"));
        const QString text = Probe::text(path);
        for (const char* part :
             {"Sales Tax Reports", "Voucher No", "INV-1", "Asha Traders", "32ABCDE1234F1Z5", "Goods", "# 1/1"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
        // The hidden number column must not be printed, so its title may not appear anywhere in
        // the text.
        QVERIFY(!text.contains(QLatin1String("S.No")));
    }

    // GSTR-2 asks for every document ("All") and makes one row per counted line: 2 × 100 at 18 %
    // split 18 / 18 (LGST with GST) or 36 IGST; LGST with another mode and "Domestic" are left out.
    // A failed load after that shows no rows.
    void gstr2Lines() {
        int calls = 0;
        // Five sales, of which two count: "a" as a local sale and "b" as an interstate one. "c"
        // has the wrong mode, "d" an unknown treatment, and "e" has no lines. The second call
        // fails.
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
        // The ampersands on both sides make this match the whole value, so a longer type beginning
        // with "All" would not pass.
        QVERIFY(server->requestsTo("/reports/sales").first().rawQuery.contains("&type=All&"));
        QVERIFY(!server->requestsTo("/reports/sales").first().rawQuery.contains("customerTaxTreatment"));
        // The controller keeps two lists: all five sales as loaded and the two lines worked out of
        // them. After the failed load further down, the sales stay at five while the lines drop to
        // none, which is why both sizes are checked again there.
        QCOMPARE(c.salesList.size(), 5);
        QCOMPARE(c.hsnSummaryList.size(), 2);
        const QList<GridColumn> large = Gstr2ReportController::columns(false);
        QCOMPARE(large.size(), 16);
        QCOMPARE(Gstr2ReportController::columns(true).size(), 10);
        QStringList texts;
        for (const HsnSummaryModel& line : c.hsnSummaryList.value()) {
            // rowOf is given the column set, so the cells follow that set's order. The same set
            // has to be used to look up the index, since the large and small sets differ in
            // length.
            const GridRow row = Gstr2ReportController::rowOf(line, 0, large);
            QStringList cells;
            for (const char* key :
                 {"voucherNo", "hsn", "taxableAmount", "cgst", "sgst", "igst", "totalTaxAmount", "finalAmount"}) {
                const int i = columnIndex(large, QString::fromLatin1(key));
                cells << cellDisplayText(large.at(i), row.cells.value(i), row);
            }
            texts << cells.join(QLatin1Char('|'));
        }
        // The same 2 × 100 at 18 % gives 18 and 18 for the local sale and 36 under IGST for the
        // other; taxable amount, total tax and final amount are equal in both.
        QCOMPARE(texts, (QStringList{"A|8471|200|18|18|0|36|236", "B|8471|200|0|0|36|36|236"}));
        test::await(c.getReports());
        QCOMPARE(c.salesList.size(), 5);
        QCOMPARE(c.hsnSummaryList.size(), 0);
        QVERIFY(!c.isLoading.value());
    }

    // GSTR-3B's workbook carries its own title; on the small column set it totals the keys present
    // (no IGST column there), read back by exceljs.
    void gstr3bWorkbook() {
        QStringList opened;
        setExportFileOpener([&opened](const QUrl& file) {
            opened << file.toLocalFile();
            return true;
        });
        Gstr3bReportController c;
        // True selects the small set of columns. The rows below are built from the grid's own
        // columns, so cells and titles stay in step.
        c.getTableHead(true);
        GridSnapshot grid = GridSnapshot::fromColumns(c.grid.tableColumns);
        const QList<HsnSummaryModel> lines =
            hsn_summary_model::hsnLineRows({SaleModel::fromJson(taxedSale("a", "LGST", "GST", "LGST")),
                                            SaleModel::fromJson(taxedSale("b", "IGST", "GST", "IGST"))});
        // The rows come from the GSTR-2 controller's rowOf, which fits here because it fills
        // whatever column set it is handed.
        for (qsizetype i = 0; i < lines.size(); ++i)
            grid.rows << Gstr2ReportController::rowOf(lines.at(i), i, c.grid.tableColumns);
        c.grid.attachGrid(&c, [grid] { return grid; });
        test::await(c.exportToCsv());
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
        // The titles are pinned in order first, because the totals below are read by position. If
        // a column is added, the numbers 3 to 9 have to move with it.
        QCOMPARE(titles, (QStringList{"S/n", "HSN", "Type", "Total Quantity", "Total Taxable Amount", "Tax Rate",
                                      "Total CGST", "Total SGST", "Total Tax Amount", "Final Amount"}));
        const QJsonArray total = rows.last().toArray();
        QCOMPARE(total.at(0).toObject().value("value").toString(), QStringLiteral("Total:"));
        QCOMPARE(total.at(3).toObject().value("value").toDouble(), 4.0);    // quantity
        QCOMPARE(total.at(4).toObject().value("value").toDouble(), 400.0);  // taxable
        QVERIFY(total.at(5).isNull());                                      // the rate is no total key
        // CGST is 18, from the local sale alone, while the total tax is 36 + 36 = 72. The 36 of
        // IGST is in that total without a column of its own, so the heads shown do not add up to
        // it. The final amount is 2 × 236 = 472.
        QCOMPARE(total.at(6).toObject().value("value").toDouble(), 18.0);   // CGST
        QCOMPARE(total.at(8).toObject().value("value").toDouble(), 72.0);   // all tax
        QCOMPARE(total.at(9).toObject().value("value").toDouble(), 472.0);
    }

    // A local line's CGST and SGST add up to its tax at the fourth place: the CGST is the rounded
    // half, the SGST the rest (0.5005 gives 0.2503 and 0.2502, never 0.2503 twice).
    void hsnHalvesAddUpAtTheFourthPlace_data() {
        QTest::addColumn<double>("excTax");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("cgst");
        QTest::addColumn<double>("sgst");
        // 10.01 at 5 % is 0.5005, half of which is 0.25025; that rounds to 0.2503 and leaves
        // 0.2502. In the next row 0.0035 halves to 0.00175, giving 0.0018 and 0.0017. The last row
        // halves evenly, where both parts must be equal.
        QTest::newRow("0.5005") << 10.01 << 5.0 << 0.5005 << 0.2503 << 0.2502;
        QTest::newRow("0.0035") << 0.07 << 5.0 << 0.0035 << 0.0018 << 0.0017;
        QTest::newRow("even: 14.814") << 123.45 << 12.0 << 14.814 << 7.407 << 7.407;
    }
    void hsnHalvesAddUpAtTheFourthPlace() {
        QFETCH(double, excTax);
        QFETCH(double, rate);
        const QJsonObject product{
            {"_id", "p1"}, {"taxId", "8471"}, {"type", "Goods"}, {"taxScheme", QJsonObject{{"value", rate}}}};
        // The price with tax is set equal to the price without it. The expected tax is still
        // 0.5005 and its like, so the tax must come from the rate and not from the difference
        // between the prices, which is 0 here.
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
        // The sum is taken in units of the fourth place, 2503 + 2502 = 5005. Rounding both halves
        // by themselves would give 5006 and fail.
        QCOMPARE(money::toUnits4(row.totalCGST) + money::toUnits4(row.totalSGST), money::toUnits4(row.totalTaxAmount));
    }

    // The HSN-wise report asks for "Sales" and counts its lines against all the sales loaded, a
    // skipped sale included ("3 / 4 Sales"); an empty answer reads "0 / 0 Sales". Its large set
    // numbers the rows, its small one has no IGST; the workbook and PDF titles differ.
    void hsnWiseCounts() {
        int calls = 0;
        // Three of the four sales have a line that counts; "c" is skipped for its treatment but is
        // still part of the 4. The second call succeeds with an empty list, which is a different
        // case from a failed load.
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
        // The column is copied out of the set before the second load, yet its footer then reads "0
        // / 0 Sales". The text is therefore worked out when asked for and not stored with the
        // column. The check that the function is set comes first because calling an empty one
        // would throw.
        const GridColumn voucher = large.at(columnIndex(large, QStringLiteral("voucherNo")));
        QVERIFY(voucher.footerTextOf);
        QCOMPARE(voucher.footerTextOf(), QStringLiteral("3 / 4 Sales"));
        QCOMPARE(columnIndex(c.tableHeadMobile(), QStringLiteral("igst")), -1);
        test::await(c.getReports());
        QCOMPARE(voucher.footerTextOf(), QStringLiteral("0 / 0 Sales"));
        QString pdfTitle;
        // Stands in for the making of the PDF and keeps the title alone. The co_return is needed
        // even with nothing to wait for: it makes the lambda a coroutine, which its return type
        // requires.
        c.exportPdf = [&pdfTitle](QString title, GridSnapshot) -> QCoro::Task<> {
            pdfTitle = title;
            co_return;
        };
        test::await(c.exportToPdf());
        QCOMPARE(pdfTitle, QStringLiteral("HSN Wise Sale"));
        QCOMPARE(c.title(), QStringLiteral("HSN Wise Sales Reports"));
    }

    // The summary adds the counted lines up per code and rate in the order codes first appear
    // (LGST's halves and IGST of one code in one row); a small window's "Export to Excel" writes
    // "Hsn Wise Report.csv", read back by SheetJS.
    void hsnSummaryRowsAndCsv() {
        // Qt's JSON values are copied on reading, so the changed line is put back into the array
        // and the array back into the sale; leaving out either step would send the line unchanged.
        // The code 9999 comes first in the answer, so sorting by code would swap the expected
        // rows.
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
        // The first row is taxed at 5 %, 200 × 5 % = 10, split 5 and 5, but its final amount is 2
        // × 118 = 236, taken from the price with tax. The second joins a local and an interstate
        // sale: quantity 2 + 2, taxable 400, CGST 18, SGST 18, IGST 36, tax 72, final 472.
        QCOMPARE(texts, (QStringList{"1|9999|Service|2|200|5|5|5|0|10|236", "2|8471|Goods|4|400|18|18|18|36|72|472"}));

        // Sends the download into the temporary environment, so the test does not write to the
        // user's folder. The variable belongs to the whole process, so it is removed again as soon
        // as the export is done.
        qputenv("KEMORA_DOWNLOAD_DIR", env->filePath(QStringLiteral("downloads")).toUtf8());
        c.grid.attachGrid(&c, [grid] { return grid; });
        test::await(c.exportSmallExcel());
        qunsetenv("KEMORA_DOWNLOAD_DIR");
        const QString file = env->filePath(QStringLiteral("downloads/Hsn Wise Report.csv"));
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QJsonArray rows = peer.readCsv(file);
        // Exactly three rows: the titles and the two codes. Unlike the workbooks above, this file
        // ends without a totals row.
        QVERIFY2(rows.size() == 3, qPrintable(peer.error));
        QCOMPARE(rows.at(0).toArray().at(1).toObject().value("value").toString(), QStringLiteral("HSN"));
        // A CSV has no cell types, so a code made of digits may be read back as a number. Going
        // through a variant gives the text "8471" in both cases, where toString() on a JSON number
        // would give an empty string.
        QCOMPARE(rows.at(2).toArray().at(1).toObject().value("value").toVariant().toString(), QStringLiteral("8471"));
    }

    // Every tax report, GSTR-2 and GSTR-3B included, opens for "View Tax Report" or "View All
    // Reports" only; the denial page leads back.
    void gates_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("granted");
        // The permissions come singly, so each granted row shows that one of the two is enough.
        // The refused rows use either no permission or one meant for another report, which tells a
        // check for the right name from a check for having some permission.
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
        // A granted page loads its report when it opens, so the server needs an answer ready; an
        // empty list is enough because the rows are not looked at here.
        server->on("/reports/sales", [](const test::RecordedRequest&) { return ScriptedAnswer::json(answer({})); });
        UserModel user = test::userWith(permissions);
        user.id = QStringLiteral("u-staff");
        // The user has to be in place before the route is opened, since the gate decides by the
        // current user's permissions. It replaces the one that init's session set up.
        Registry::instance().find<UserstateController>()->user.set(user);
        test::HostWindow host;
        test::checkReportGate(host, route, granted, QStringLiteral("reportTitle"));
    }

    // The HSN summary of 1,000 sales of 6 lines each (six codes): the answer is read off the window
    // thread and the lines are added up in one pass, so the window's longest pause stays under a
    // tenth of the whole load.
    void hsnSummaryBenchmark() {
        QJsonArray sales;
        for (int i = 0; i < 1000; ++i) {
            // Even positions are local and odd ones interstate, so all six codes receive both
            // kinds of tax and the summary must still join them into six rows.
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
        // The whole body is built before the watch starts, so making the JSON does not count as a
        // pause. The stored address is then pointed at this server in place of the one from init,
        // and that must happen before the load.
        test::BodyServer bodies(QJsonDocument(answer(sales)).toJson(QJsonDocument::Compact));
        installation::setApiBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(bodies.port()));
        HsnWiseSummarySalesReportController c;
        test::PauseWatch watch;
        watch.start();
        test::await(c.getReports(), 120000);
        // The watch is stopped before the checks and the printing, so that the elapsed time and
        // the longest pause cover the load alone.
        watch.stop();
        QCOMPARE(c.salesList.size(), 1000);
        QCOMPARE(c.hsnSummaryList.size(), 6);
        // The last code has quantity 1 + 5 = 6 in each of the 1,000 sales, so its total is 6000.
        // This shows that no sale was dropped on the way, and that the codes keep the order of the
        // lines.
        QCOMPARE(c.hsnSummaryList.at(5).totalQuantity, 6000.0);
        qInfo("HSN summary of 1,000 sales x 6 lines: loaded in %.1f ms, longest pause %.1f ms",
              double(watch.elapsedNs()) / 1e6, double(watch.longestNs()) / 1e6);
        // The limit is a share of the load's own time and not a number of milliseconds, so a
        // slower machine stretches both sides. A load of 500 ms, for example, may hold the window
        // for less than 50 ms at a stretch.
        KEMORA_BENCH_ROW("longest window pause while the HSN summary of 1,000 sales x 6 lines loads, of the load",
                         double(watch.longestNs()) / double(watch.elapsedNs()), 0.1, "of the load");
    }
};

KEMORA_TEST_MAIN(TestTaxReports)

}  // namespace tst_tax_reports

#include "tst_tax_reports.moc"
