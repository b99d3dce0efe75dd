// The stock summary's and the stock movement report's controllers against a real HTTP server: the
// queries as sent (decoded), the columns of both layouts, only the chosen product's row, "Reset",
// a failed request keeping the rows, the latest answer only, the refusal without a location, the
// movement rows' stand-ins for missing values, and footers that follow the grid's filters.
#include "app/helpers/export/export_helper.h"
#include "app/modules/stock/product_stock_summary_detailed_report/controllers/product_stock_summary_detailed_report_controller.h"
#include "app/modules/stock/stock_summary/controllers/stock_summary_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/support/caught_exports.h"
#include "tests/support/coro.h"
#include "tests/support/replies.h"
#include "tests/support/stock_report_test.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QTest>

namespace tst_stock_summary {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Stands directly before each check that the server recorded no request. Without it an empty
// request list would prove little, as a request already started might not have arrived yet.
bool drained() {
    return test::repliesDrained();
}

// One product's record as the server sends it. Closing and current stock are worked out from the
// arguments, so ("a", 1, 2, 3) closes at 0 and ("b", 5, 1, 0) at 6. All of the quantity in is
// booked as purchases and all of the quantity out as sales, so the breakdown adds up to the
// totals.
QJsonObject summary(const QString& id, double opening, double in, double out) {
    return {{"_id", id},
            {"name", QStringLiteral("Item %1").arg(id)},
            {"sku", QStringLiteral("SKU-%1").arg(id)},
            {"openingStock", opening},
            {"quantityIn", in},
            {"quantityOut", out},
            {"closingStock", opening + in - out},
            {"currentStock", opening + in - out},
            {"purchaseIn", in},
            {"purchaseOut", 0},
            {"saleIn", 0},
            {"saleOut", out},
            {"journalIn", 0},
            {"journalOut", 0}};
}

QStringList titles(const QList<GridColumn>& columns) {
    QStringList out;
    for (const GridColumn& c : columns) out << c.title;
    return out;
}

// The query as sent, decoded, in order.
QString decoded(const test::RecordedRequest& r) {
    // Tests compare this whole string, so they also pin the order of the parameters and catch an
    // extra or empty one such as "to=".
    return r.query.toString(QUrl::FullyDecoded);
}

}  // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each data row. A slot ending in _data fills the table for the slot of the same name. Every test
// therefore builds its own controller and sets its own server answers; nothing carries over from
// one to the next.
class TestStockSummaryReports : public test::StockReportTest {
    Q_OBJECT

    static constexpr const char* kSummary = "/reports/stock-summary";
    static constexpr const char* kMovement = "/reports/v2/product/stock-movement";

private Q_SLOTS:
    void init() {
        // The clock stands still on 19 December 2026 because movementQuery compares the
        // controller's opening dates with that day as fixed text.
        timing::setNowOverride([] { return QDateTime(QDate(2026, 12, 19), QTime(9, 0)); });
        startAtKochi({test::reportLocation(QStringLiteral("l-kochi"), QStringLiteral("Kochi"))});
    }
    void cleanup() {
        // Qt Test calls cleanup() after a failed test as well, so the pinned clock does not
        // outlive the test that set it.
        timing::setNowOverride({});
        endReportTest();
    }

    // The large layout's twelve columns in order, the small one's with the closing quantity last.
    void summaryColumns() {
        StockSummaryController c;
        c.onInit();
        QCOMPARE(titles(c.grid.tableColumns),
                 (QStringList{"SKU", "Item", "Op. Oty", "Total Qty in", "Total Qty out", "Final Cl. Qty", "Purchase In",
                              "Purchase Out", "Sale In", "Sale Out", "SJ In", "SJ Out"}));
        QVERIFY(c.stockSummaries.isEmpty());
        QCOMPARE(titles(c.getTableHeadMobile()),
                 (QStringList{"SKU", "Item", "Op. Oty", "Total Qty in", "Total Qty out", "Purchase In", "Purchase Out",
                              "Sale In", "Sale Out", "SJ In", "SJ Out", "Final Cl. Qty"}));
        QVERIFY(drained());
        QVERIFY(server->requests.isEmpty());  // opening asks for nothing
    }

    // What the filter sends, and which rows it keeps.
    void summaryQuery_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("rows");
        // An unset filter must leave its parameter out altogether: with a first date only, the
        // query ends after "from" and has no "to=".
        QTest::newRow("nothing chosen") << ""
                                        << ""
                                        << ""
                                        << "location=l-kochi" << QStringList{"SKU-a", "SKU-b"};
        QTest::newRow("a first date only") << "01-12-2026"
                                           << ""
                                           << ""
                                           << "location=l-kochi&from=01-12-2026" << QStringList{"SKU-a", "SKU-b"};
        QTest::newRow("a period") << "01-12-2026"
                                  << "19-12-2026"
                                  << ""
                                  << "location=l-kochi&from=01-12-2026&to=19-12-2026" << QStringList{"SKU-a", "SKU-b"};
        // The server sends both products for this row too, so the missing "SKU-a" shows that the
        // controller itself drops the rows of other products instead of relying on the query.
        QTest::newRow("a product: only its row") << ""
                                                 << ""
                                                 << "b"
                                                 << "location=l-kochi&product=b" << QStringList{"SKU-b"};
    }
    void summaryQuery() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, product);
        QFETCH(QString, query);
        QFETCH(QStringList, rows);
        server->on(kSummary,
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true}, {"data", QJsonArray{summary("a", 1, 2, 3), summary("b", 5, 1, 0)}}}));
        StockSummaryController c;
        c.onInit();
        c.fromDateController.setText(from);
        c.toDateController.setText(to);
        // With no product in the data row, selectedProduct is left untouched. Setting a model with
        // an empty id would test a different state from nothing chosen.
        if (!product.isEmpty()) {
            ProductModel p;
            p.id = product;
            c.selectedProduct.set(p);
        }
        test::await(c.getReports());
        QCOMPARE(decoded(server->requestsTo(kSummary).last()), query);
        QStringList skus;
        // Rows are read through the same builder that fills the grid. Cell 0 is the SKU because
        // that column comes first in the large layout, as summaryColumns checks.
        for (const StockSummaryModel& r : c.stockSummaries)
            skus << stockSummaryRow(c.grid.tableColumns, r, 0).cells.at(0).toString();
        QCOMPARE(skus, rows);
        QVERIFY(!c.grid.tableLoading());
    }

    // "Reset" clears the filter and asks for nothing; the next "Filter" asks for every product, no dates.
    // A failed request tells so and keeps the rows.
    void summaryResetAndFailure() {
        server->on(kSummary,
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{summary("a", 1, 2, 3)}}}));
        StockSummaryController c;
        c.onInit();
        // A date, a product and the search text are all filled in, so that the reset has something
        // to clear in each of them.
        c.fromDateController.setText("01-12-2026");
        ProductModel p;
        p.id = QStringLiteral("a");
        c.selectedProduct.set(p);
        c.productSearchController.setText("Item a");
        test::await(c.getReports());
        c.resetHandler();
        QVERIFY(c.fromDateController.text().isEmpty() && !c.selectedProduct().id &&
                c.productSearchController.text().isEmpty());
        // Still the one request from before the reset, and its row is still there: resetting
        // touches the filter and leaves the loaded rows alone until the next load.
        QCOMPARE(server->requestsTo(kSummary).size(), 1);
        QCOMPARE(c.stockSummaries.size(), 1);
        test::await(c.getReports());
        QCOMPARE(decoded(server->requestsTo(kSummary).last()), QString("location=l-kochi"));
        // From here on the same path answers with status 500. The row left by the load above is
        // what the failure must not wipe out.
        server->on(kSummary, ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Down"}}, 500));
        test::ToastRecorder toasts;
        test::await(c.getReports());
        QVERIFY(toasts.messages().contains(QStringLiteral("Stock Summary Reports Fetching Failed")));
        QCOMPARE(c.stockSummaries.size(), 1);
        QVERIFY(!c.grid.tableLoading());
    }

    // The workbook: a row per grid row and no "Total:" row.
    void summaryWorkbookHasNoTotals() {
        test::TempEnv env;
        test::ExcelJsPeer peer;
        // Fails instead of skipping, since without the reader nothing in the workbook would be
        // checked.
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        server->on(kSummary,
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true}, {"data", QJsonArray{summary("a", 1, 2, 3), summary("b", 5, 1, 0)}}}));
        StockSummaryController c;
        c.onInit();
        test::await(c.getReports());
        const QList<GridColumn> columns = c.grid.tableColumns;
        // The columns are captured by value, so the row builder keeps its own list and does not
        // depend on the local variable or on later changes to the controller's columns.
        RecordTableModel<StockSummaryModel> rows(
            columns, [columns](const StockSummaryModel& r, qsizetype i) { return stockSummaryRow(columns, r, i); });
        rows.bind(c.stockSummaries);
        ListGrid list(c.grid, {.rows = &rows});
        // The list may not have its grid or its rows straight away, so the export waits until both
        // rows are shown. Exporting sooner could yield a workbook without them.
        QVERIFY(test::waitUntil([&] { return list.grid() && list.grid()->shown()->shownCount() == 2; }));
        QStringList opened;
        // The result is kept in a named variable so that it lives until the end of the test;
        // unnamed, it would be destroyed before the export runs. The paths of the exported files
        // are collected in "opened".
        const auto restore = test::catchExports(opened);
        test::await(c.exportToCsv());
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().endsWith(QStringLiteral("Stock Summary.xlsx")));
        const QJsonArray sheet = peer.firstSheetRows(opened.first());
        QVERIFY2(!sheet.isEmpty(), qPrintable(peer.error));
        QStringList first;
        // Takes the first cell of every sheet row and then strips blank ones from the end. Empty
        // rows below the data are thus accepted, while any text there in the first column, such as
        // a totals label, would break the comparison.
        for (const QJsonValue& v : sheet) first << v.toArray().at(0).toObject().value("value").toString();
        while (!first.isEmpty() && first.last().isEmpty()) first.removeLast();
        QCOMPARE(first, (QStringList{"SKU", "SKU-a", "SKU-b"}));
    }

    // A late answer to an earlier request is dropped, and does not end the later load.
    void summaryLatestAnswerOnly() {
        server->on(kSummary, ScriptedAnswer::heldBack(ScriptedAnswer::json(
                                 QJsonObject{{"success", true}, {"data", QJsonArray{summary("old", 1, 0, 0)}}})));
        StockSummaryController c;
        c.onInit();
        // Started but not awaited: its answer is held back, so awaiting it here would never
        // finish.
        auto first = c.getReports();
        // The first request must have reached the server before the answer is replaced below.
        // Otherwise it could be given the "new" record too, and the test could no longer tell the
        // two loads apart.
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kSummary).size() == 1; }));
        server->on(kSummary, ScriptedAnswer::heldBack(ScriptedAnswer::json(
                                 QJsonObject{{"success", true}, {"data", QJsonArray{summary("new", 1, 0, 0)}}})));
        auto second = c.getReports();
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kSummary).size() == 2; }));
        // The count of 2 confirms that both answers were still waiting, so neither load had
        // finished before the other began.
        QCOMPARE(server->releaseHeld(), 2);
        // Both loads are run to their end before anything is checked, so the older one has had its
        // chance to overwrite the rows or add to them.
        test::await(std::move(first));
        test::await(std::move(second));
        QCOMPARE(c.stockSummaries.size(), 1);
        QCOMPARE(c.stockSummaries.at(0).sku, std::optional<QString>("SKU-new"));
        QVERIFY(!c.grid.tableLoading());
    }

    // Opening: today in both dates and the current location; nothing asked. Refresh asks for today there.
    void movementQuery_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("query");
        // Here the location closes the query, after the dates and the product, whereas the summary
        // report sends it first.
        QTest::newRow("as opened") << "19-12-2026"
                                   << "19-12-2026"
                                   << ""
                                   << "from=19-12-2026&to=19-12-2026&location=l-kochi";
        QTest::newRow("no from date") << ""
                                      << "19-12-2026"
                                      << ""
                                      << "to=19-12-2026&location=l-kochi";
        QTest::newRow("no dates, a product") << ""
                                             << ""
                                             << "p1"
                                             << "product=p1&location=l-kochi";
    }
    void movementQuery() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, product);
        QFETCH(QString, query);
        // An empty list is enough, as this test looks only at the query.
        server->on(kMovement, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        ProductStockSummaryDetailedReportController c;
        c.onInit();
        QCOMPARE(c.fromController.text(), QString("19-12-2026"));
        QCOMPARE(c.toController.text(), QString("19-12-2026"));
        QVERIFY(drained());
        QVERIFY(server->requests.isEmpty());
        // Both fields hold today's date after onInit, so the data row's texts are written
        // afterwards. An empty text matters as well: it clears the date, and the parameter then
        // has to vanish from the query.
        c.fromController.setText(from);
        c.toController.setText(to);
        if (!product.isEmpty()) {
            ProductModel p;
            p.id = product;
            c.selectedProduct.set(p);
        }
        test::await(c.getReports());
        QCOMPARE(decoded(server->requestsTo(kMovement).last()), query);
    }

    // Without a location: the message, no request, the loading mark off.
    void movementNeedsALocation() {
        ProductStockSummaryDetailedReportController c;
        c.onInit();
        // A freshly opened report already has the current location chosen, so it must be cleared
        // to reach the refusal.
        c.selectedLocations.clear();
        test::ToastRecorder toasts;
        test::await(c.getReports());
        // Compares the full list, so a second message beside this one would fail too.
        QCOMPARE(toasts.messages(), QStringList{"Please select at least one location"});
        QVERIFY(drained());
        QVERIFY(server->requests.isEmpty());
        QVERIFY(!c.isLoading());
    }

    // The rows: "-", "N/A", "-" for what is missing; the footers sum the rows the filter keeps.
    void movementRowsAndFooters() {
        const QJsonArray data{
            QJsonObject{{"date", "2026-12-18T10:00:00Z"},
                        {"voucherNo", "INV-1"},
                        {"voucherType", "Sales"},
                        {"accountName", "Ravi"},
                        {"debitQuantity", 0},
                        {"creditQuantity", 2},
                        {"unitPrice", 100}},
            QJsonObject{
                {"date", "2026-12-19T10:00:00Z"}, {"debitQuantity", 5}, {"creditQuantity", 0}, {"unitPrice", 40.5}},
        };
        server->on(kMovement, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}}));
        ProductStockSummaryDetailedReportController c;
        c.onInit();
        test::await(c.getReports());
        QCOMPARE(c.movements.size(), 2);
        const QList<GridColumn> columns = c.grid.tableColumns;
        RecordTableModel<StockMovementLedgerItemModel> rows(
            columns,
            [columns](const StockMovementLedgerItemModel& r, qsizetype i) { return stockMovementRow(columns, r, i); });
        rows.bind(c.movements);
        // Looks cells up by column key, so reordering the columns does not disturb these checks.
        const auto cell = [&](int r, const char* key) {
            return rows.heldRow(r).cells.at(columnIndex(columns, QString::fromLatin1(key))).toString();
        };
        QCOMPARE(cell(0, "date"), QString("18-12-2026"));
        QCOMPARE((QStringList{cell(1, "voucherNo"), cell(1, "voucherType"), cell(1, "accountName")}),
                 (QStringList{"-", "N/A", "-"}));
        // The serial number counts from one, so the row at index 1 shows "2".
        QCOMPARE(cell(1, "sn"), QString("2"));
        ListGrid list(c.grid, {.variant = ListGridVariant::allRows, .rows = &rows});
        QVERIFY(list.grid());
        DataGrid* g = list.grid();
        QCOMPARE(g->footerText("date"), QString("Total"));
        // Sums are shown with two decimals: 100 + 40.5 becomes "140.50".
        QCOMPARE(g->footerText("unitPrice"), QString("140.50"));
        QCOMPARE(g->footerText("debitQuantity"), QString("5.00"));
        // Only the first record is of type "Sales", so every footer must fall back to that
        // record's own values: 100, 2 and 0.
        g->setFilter("voucherType", "Sales", GridFilterType::equals);
        QCOMPARE(g->shown()->shownCount(), 1);
        QCOMPARE(g->footerText("unitPrice"), QString("100.00"));
        QCOMPARE(g->footerText("creditQuantity"), QString("2.00"));
        // The 5 belonged to the row now filtered out. A sum of zero is still written as "0.00" and
        // not left blank.
        QCOMPARE(g->footerText("debitQuantity"), QString("0.00"));
    }
};

KEMORA_TEST_MAIN(TestStockSummaryReports)

}  // namespace tst_stock_summary

#include "tst_stock_summary.moc"
