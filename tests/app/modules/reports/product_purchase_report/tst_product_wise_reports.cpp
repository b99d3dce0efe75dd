// The product-wise sales and purchase reports' controllers against a real HTTP server: the requests
// (no "item" for the sales without a product, "item=null" for the purchases), the line records
// (figures, SKU texts, unknown locations), returns left out, the groups by SKU, the dates required,
// the sales pager's figures from the rows, the purchase grid's pages and "All", the export titles.
#include "app/modules/reports/kit/controllers/product_sales_report_controller.h"
#include "app/modules/reports/product_purchase_report/controllers/product_purchase_report_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/record_pages.h"
#include "tests/support/replies.h"
#include "tests/support/stock_report_test.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTest>

namespace tst_product_wise_reports {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Runs the product sales and purchase reports from HTTP answer to shown rows. JSON builders make
// the documents, a scripted server returns them, and the controllers turn their item lines into
// line records, groups, pages and titles. A test that loads data registers its answer on the
// server, fills both dates, awaits getReports and only then reads the controller's lists. The
// builders, the expected queries and init share the location id "l-kochi", so it has to be changed
// in all of them together.
bool drained() {
    return test::repliesDrained();
}

// Only the id varies. Name and SKU are the same for every product, so a line can be told apart by
// product only through its id, and the record texts all begin with "ABC".
QJsonObject productJson(const QString& id) {
    return {{"_id", id},         {"name", "Cotton Shirt"}, {"sku", "ABC"},        {"isStockManaged", true},
            {"isEnabled", true}, {"isVariable", true},     {"isPriceFixed", true}};
}

// exc and inc are prices per unit, while item_tax is for the whole line: 2 at 50 and 59 gives (59
// - 50) × 2 = 18. subSku is both the variation's id and its text, which the record shows in
// brackets after the product's SKU.
QJsonObject saleLine(const QString& product, const QString& subSku, double qty, double exc, double inc) {
    return {{"product", productJson(product)},
            {"variation_id", QJsonObject{{"_id", subSku}, {"subSku", subSku}}},
            {"quantity", qty},
            {"unit_price", inc},
            {"unitMrp", 70},
            {"unit_price_exc_tax", exc},
            {"unit_price_inc_tax", inc},
            {"item_tax", (inc - exc) * qty},
            {"unit_price_before_discount", inc},
            {"line_discount_type", "fixed"},
            {"line_discount_amount", 0},
            {"sell_line_note", ""}};
}

QJsonObject sale(const QString& id, const QJsonArray& lines, bool isReturn = false,
                 const QString& location = "l-kochi") {
    // The document's own totals are all 0, so the amounts the tests expect can come only from its
    // item lines.
    return {{"_id", id},
            {"invoiceNo", QString("INV-" + id)},
            {"isSaleReturn", isReturn},
            {"location", location},
            {"saleDate", "2026-12-18T04:30:00Z"},
            {"customer", QJsonObject{{"_id", "cu1"}, {"name", "Ravi"}}},
            {"itemLines", lines},
            {"status", "final"},
            {"isQuotation", false},
            {"paymentStatus", "paid"},
            {"isPaid", true},
            {"saleType", "Sales"},
            {"taxableValue", 0},
            {"taxValue", 0},
            {"discount", 0},
            {"finalTotal", 0},
            {"dueAmount", 0},
            {"roundOffAmount", 0}};
}

QJsonObject purchase(const QString& id, const QJsonArray& batches, double qty, bool isReturn = false) {
    // One item line with a variation per batch. qty belongs to the line and not to each batch, so
    // two batches with qty 2 still count 2.
    QJsonArray variations;
    for (const QJsonValue& b : batches) variations.append(QJsonObject{{"_id", b.toString()}, {"subSku", b.toString()}});
    return {{"_id", id},
            {"voucherNo", QString("PV-" + id)},
            {"isPurchaseReturn", isReturn},
            {"isPaid", true},
            {"location", "l-elsewhere"},
            {"purchaseDate", "2026-12-18T04:30:00Z"},
            {"supplier", QJsonObject{{"_id", "su1"}, {"name", "Weavers"}}},
            {"itemLines", QJsonArray{QJsonObject{{"product", productJson("p1")},
                                                 {"variations", variations},
                                                 {"qty", qty},
                                                 {"unitMrp", 70},
                                                 {"unit_price_exc_tax", 50},
                                                 {"unit_price_inc_tax", 59},
                                                 {"item_tax", 9}}}}};
}

// The envelope of a successful answer. An empty docs still gives a "data" list, so the load
// succeeds with no rows.
QJsonObject answer(const QJsonArray& docs) {
    return {{"success", true}, {"data", docs}};
}

// Sets the id alone, which is enough for the "item" value in the query and for picking the
// product's lines.
ProductModel chosen(const QString& id) {
    ProductModel p;
    p.id = id;
    return p;
}

}  // namespace

class TestProductWiseReports : public test::StockReportTest {
    Q_OBJECT

    template <class C>
    void period(C& c) {
        // The texts reach the query unchanged, as from=01-12-2026&to=19-12-2026. Without both of
        // them getReports stops at a message, so this has to run before a load that should reach
        // the server.
        c.fromDateController.setText("01-12-2026");
        c.toDateController.setText("19-12-2026");
    }

private Q_SLOTS:
    // Names one location, l-kochi. Its id goes into the sales query and its name into the records;
    // an id outside this list is shown as "N/A".
    void init() { startAtKochi({test::reportLocation(QStringLiteral("l-kochi"), QStringLiteral("Kochi"))}); }
    void cleanup() { endReportTest(); }

    // Without both dates: the message and no request, for either report; the reset clears and asks.
    void datesRequired() {
        // The sales controller gets one date and the purchase controller none, so both the
        // half-filled and the empty period are covered.
        ProductSalesReportController s;
        s.onInit();
        ProductPurchaseReportController p;
        p.onInit();
        QVERIFY(s.pageLines.isEmpty() && p.categorisedLines.isEmpty());
        // Created before the first load, so that it is there when the messages come.
        test::ToastRecorder toasts;
        s.selectedProduct.set(chosen("p1"));
        s.fromDateController.setText("01-12-2026");
        test::await(s.getReports());
        test::await(p.getReports());
        s.productController.setText("Cotton Shirt");
        test::await(s.resetHandler());
        QVERIFY(!s.selectedProduct().id && s.fromDateController.text().isEmpty() &&
                s.productController.text().isEmpty());
        // One message each from the sales load, the purchase load and the reset, which loads again
        // after it has cleared the dates.
        QCOMPARE(toasts.messages(), (QStringList{"Please Select date", "Please Select date", "Please Select date"}));
        // The replies are drained before the request list is read; otherwise a request still under
        // way could be missed.
        QVERIFY(drained());
        QVERIFY(server->requests.isEmpty());
        QVERIFY(!s.isLoading() && !p.isLoading());
    }

    // The requests as sent: the sales without a product carry no "item"; the purchases "item=null".
    void requests_data() {
        QTest::addColumn<bool>("purchases");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("query");
        // The whole query text is compared, so the order of the parameters counts, and empty ones
        // such as "customer=" must still be there. The sales query carries the location and a
        // page; the purchase query has neither.
        QTest::newRow("sales, no product") << false << ""
                                           << "from=01-12-2026&to=19-12-2026&customer=&type=All&categories=&location=l-"
                                              "kochi&paymentAccounts=&pageNo=0&limit=25";
        QTest::newRow("sales, a product")
            << false << "p1"
            << "from=01-12-2026&to=19-12-2026&customer=&type=All&item=p1&categories=&location=l-kochi&paymentAccounts="
               "&pageNo=0&limit=25";
        QTest::newRow("purchases, no product") << true << ""
                                               << "from=01-12-2026&to=19-12-2026&supplier=&item=null";
        QTest::newRow("purchases, a product") << true << "p1"
                                              << "from=01-12-2026&to=19-12-2026&supplier=&item=p1";
    }
    void requests() {
        QFETCH(bool, purchases);
        QFETCH(QString, product);
        QFETCH(QString, query);
        // Both paths are answered with no documents, since the flag in the data row decides which
        // one is asked.
        server->on("/reports/sales", ScriptedAnswer::json(answer({})));
        server->on("/reports/purchase", ScriptedAnswer::json(answer({})));
        if (purchases) {
            ProductPurchaseReportController c;
            c.onInit();
            period(c);
            // With no product the selection is left untouched, which is the state after onInit,
            // instead of being set to an empty id.
            if (!product.isEmpty()) c.selectedProduct.set(chosen(product));
            test::await(c.getReports());
            QCOMPARE(server->requestsTo("/reports/purchase").last().query.toString(QUrl::FullyDecoded), query);
        } else {
            ProductSalesReportController c;
            c.onInit();
            period(c);
            if (!product.isEmpty()) c.selectedProduct.set(chosen(product));
            test::await(c.getReports());
            QCOMPARE(server->requestsTo("/reports/sales").last().query.toString(QUrl::FullyDecoded), query);
        }
    }

    // A sale line of 2 at 50 before and 59 with tax; an unknown location; returns left out; two
    // sales of one sub-SKU in one group, another sub-SKU after it.
    void salesRecordsAndGroups() {
        // Three sales and one return. The return r1 has the same sub-SKU as s1 and s2, so counting
        // it by mistake would raise that group from 5 to 12.
        server->on(
            "/reports/sales",
            ScriptedAnswer::json(answer({sale("s1", {saleLine("p1", "S1", 2, 50, 59), saleLine("p9", "X", 1, 1, 1)}),
                                         sale("s2", {saleLine("p1", "S1", 3, 50, 59)}, false, "l-unknown"),
                                         sale("r1", {saleLine("p1", "S1", 7, 50, 59)}, true),
                                         sale("s3", {saleLine("p1", "S2", 1, 10, 12)})})));
        ProductSalesReportController c;
        c.onInit();
        period(c);
        c.selectedProduct.set(chosen("p1"));
        test::await(c.getReports());
        QCOMPARE(c.sales.size(), 3);  // the return left out
        // The three kept sales hold four lines. The p9 line of s1 gives no record because p1 is
        // the chosen product.
        QCOMPARE(c.categorisedLines.size(), 3);
        const ProductLineRecord first = c.categorisedLines.at(0);
        // The figures are texts: the quantity keeps one decimal and the amounts two. The taxable
        // value is 50 × 2 = 100.00, the grand total 59 × 2 = 118.00, and the unit price is the one
        // with tax.
        QCOMPARE(first.qty, QString("2.0"));
        QCOMPARE(first.taxableValue, QString("100.00"));
        QCOMPARE(first.grandTotal, QString("118.00"));
        QCOMPARE(first.unitPrice, QString("59.00"));
        QCOMPARE(first.sku, QString("ABC (S1)"));
        QCOMPARE(first.location, QString("Kochi"));
        // The sale is stored as 04:30 UTC and shown five and a half hours later, as 10:00 AM.
        QCOMPARE(first.date, QString("18-12-2026 10:00 AM"));
        QCOMPARE(c.categorisedLines.at(1).location, QString("N/A"));
        const QList<ProductLineGroup> groups = c.groupedItems();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).sku, QString("ABC (S1)"));
        // The lines of s1 and s2 add up: 2 + 3 = 5 pieces, and 59 × 5 = 295 with tax.
        QCOMPARE(groups.at(0).qty, 5.0);
        QCOMPARE(groups.at(0).grandTotal, 295.0);
        QCOMPARE(groups.at(1).sku, QString("ABC (S2)"));
        // A whole number keeps its ".0", as in the quantity text of a record.
        QCOMPARE(shortestNumberText(groups.at(0).qty), QString("5.0"));
        QCOMPARE(shortestNumberText(2.5), QString("2.5"));
        // The rows: S/n from 1, the line's sale behind each; the pager's figures from their count.
        const auto pageRow = [&c](qsizetype i) {
            // pageFirst is the position of the page's first line in the full list. Adding it keeps
            // the numbers running across pages: with pages of 2, the first line of the second page
            // is 2 + 0, numbered 3.
            return productLineRow(c.grid.tableColumns, c.pageLines.at(i), c.pageFirst + i);
        };
        QCOMPARE(c.pageLines.size(), 3);
        QCOMPARE(pageRow(2).cells.at(0).toInt(), 3);
        // A row's id is its position in categorisedLines written as text, not the sale's id. Row 1
        // therefore leads to the second record, which belongs to sale s2.
        QCOMPARE(c.categorisedLines.at(pageRow(1).id.toInt()).id, QString("s2"));
        QCOMPARE((QList<qint64>{c.pageFrom(), c.pageTo(), c.totalDocs(), c.totalPages()}), (QList<qint64>{1, 3, 3, 1}));
        // The page counts from 0 here, so this is the second page of size 2. Three rows make two
        // pages, and the second holds row 3 alone, hence "from 3 to 3".
        c.getData(1, 2);
        QCOMPARE(c.pageLines.size(), 1);
        QCOMPARE(pageRow(0).cells.at(0).toInt(), 3);
        QCOMPARE((QList<qint64>{c.pageFrom(), c.pageTo(), c.totalDocs(), c.totalPages()}), (QList<qint64>{3, 3, 3, 2}));
        QCOMPARE(server->requestsTo("/reports/sales").size(), 1);  // the rows held, paged here
    }

    // A purchase line names every batch's sub-SKU; returns are left out; 60 rows at 25 give three
    // pages, the last of 10; "All" shows them on one.
    void purchaseRecordsAndPages() {
        QJsonArray docs{purchase("a", {"S1", "S2"}, 2), purchase("r", {"S1"}, 1, true)};
        // Purchase "a" and these 59 make 60 kept documents; the return "r" must not become the
        // 61st.
        for (int i = 0; i < 59; ++i) docs.append(purchase(QString::number(i), {"S3"}, 1));
        server->on("/reports/purchase", ScriptedAnswer::json(answer(docs)));
        ProductPurchaseReportController c;
        c.onInit();
        period(c);
        c.selectedProduct.set(chosen("p1"));
        test::await(c.getReports());
        QCOMPARE(c.purchases.size(), 60);
        const ProductLineRecord first = c.categorisedLines.at(0);
        QCOMPARE(first.sku, QString("ABC (S1,S2)"));
        // The amounts use the line's quantity once although two batches are named: 50 × 2 and 59 ×
        // 2. The supplier's name fills the customer field, because sales and purchases share one
        // record type.
        QCOMPARE((QStringList{first.qty, first.unitPrice, first.taxableValue, first.grandTotal, first.customer,
                              first.invoiceNo, first.location}),
                 (QStringList{"2.0", "59.00", "100.00", "118.00", "Weavers", "PV-a", "N/A"}));
        QCOMPARE(c.categorisedLines.size(), 60);
        const QList<GridColumn> columns = c.grid.tableColumns;
        test::RecordPages<ProductLineRecord> shown(
            columns, [columns](const ProductLineRecord& r, qsizetype i) { return productLineRow(columns, r, i); },
            c.categorisedLines);
        // Unlike getData, a grid request counts pages from 1. 60 rows at 25 split into 25, 25 and
        // 10, so page 3 is the last.
        GridPage page = shown.page(GridPageRequest{.page = 3}, c.grid.pageSize());
        QCOMPARE(page.totalPages, 3);
        QCOMPARE(page.rows.size(), 10);
        test::await(c.grid.choosePageSize("All"));
        // The page size is read again after the choice; the value used for the page above would
        // still split the rows.
        page = shown.page(GridPageRequest{.page = 1}, c.grid.pageSize());
        QCOMPARE(page.totalPages, 1);
        QCOMPARE(page.rows.size(), 60);
    }

    // "All" on an empty report still answers with no rows; the export titles carry the product text.
    void emptyAllAndTitles() {
        ProductPurchaseReportController p;
        p.onInit();
        // Nothing has been loaded, so "All" has to work out a page size from zero rows.
        test::await(p.grid.choosePageSize("All"));
        const QList<GridColumn> columns = p.grid.tableColumns;
        test::RecordPages<ProductLineRecord> shown(
            columns, [columns](const ProductLineRecord& r, qsizetype i) { return productLineRow(columns, r, i); },
            p.categorisedLines);
        const GridPage page = shown.page(GridPageRequest{.page = 1}, p.grid.pageSize());
        QCOMPARE(page.rows.size(), 0);
        // Either no page or one empty page is accepted.
        QVERIFY(page.totalPages <= 1);
        ProductSalesReportController s;
        s.onInit();
        // A size of 0 stands for "All" and must not be used as a divisor. With no rows the page
        // count is 0.
        s.getData(0, 0);  // the pager's "All" over no rows
        QCOMPARE(s.totalPages(), 0);
        // The title is the product text followed by " Sale Report", so with no text the leading
        // space stays.
        QCOMPARE(s.exportTitle(), QString(" Sale Report"));
        p.productController.setText("Cotton Shirt");
        QCOMPARE(p.exportTitle(), QString("Cotton Shirt Purchase Report"));
    }
};

KEMORA_TEST_MAIN(TestProductWiseReports)

}  // namespace tst_product_wise_reports

#include "tst_product_wise_reports.moc"
