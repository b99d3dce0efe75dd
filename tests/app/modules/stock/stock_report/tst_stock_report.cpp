// The stock report's controller against a real HTTP server: rows built from small catalogues (stock
// and values of the chosen locations' batches, the last batch's cost, batch rows and their numbers,
// the tabs), the brand and category filter, filters that work on copies of the loaded products, the
// latest answer only, footers and the workbook's "Total:" row that leave batch rows out (read back
// by exceljs).
#include "app/helpers/export/export_helper.h"
#include "app/modules/stock/stock_report/controllers/stock_report_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/support/bench.h"
#include "tests/support/caught_exports.h"
#include "tests/support/coro.h"
#include "tests/support/replies.h"
#include "tests/support/stock_report_test.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QTest>

namespace tst_stock_report {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

bool drained() {
    return test::repliesDrained();
}

// A batch: "<location>:<stock>:<cost>[:<sale>[:<landed>]]".
QJsonObject batch(const QString& spec, int n) {
    const QStringList p = spec.split(':');
    QJsonObject b{{"_id", QStringLiteral("b%1").arg(n)},
                  {"subSku", QStringLiteral("SUB-%1").arg(n)},
                  {"location", p.value(0)},
                  {"inStock", p.value(1).toDouble()},
                  {"purchasePriceExc", p.value(2).toDouble()}};
    if (p.size() > 3) b.insert("salePriceInc", p.value(3).toDouble());
    if (p.size() > 4) b.insert("landedCost", p.value(4).toDouble());
    return b;
}

QJsonObject product(const QString& id, bool variable, const QStringList& batches, const QString& category = "c1",
                    const QString& brand = {}) {
    QJsonArray lines;
    for (int i = 0; i < batches.size(); ++i) lines.append(batch(batches.at(i), i));
    QJsonObject p{{"_id", id},
                  {"name", QStringLiteral("Product %1").arg(id)},
                  {"sku", QStringLiteral("SKU-%1").arg(id)},
                  {"isVariable", variable},
                  {"isStockManaged", true},
                  {"isEnabled", true},
                  {"isPriceFixed", true},
                  {"category", QJsonObject{{"_id", category}, {"name", category.toUpper()}}},
                  {"variationLines", lines}};
    if (!brand.isEmpty()) p.insert("brand", QJsonObject{{"_id", brand}, {"name", brand}});
    return p;
}

QList<ProductModel> models(const QJsonArray& products) {
    return productModelsFromJson(QJsonDocument(products).toJson());
}

QString cell(const GridRow& row, const char* key) {
    return row.cells.value(columnIndex(stockReportColumns(), QString::fromLatin1(key))).toString();
}

QStringList column(const QList<GridRow>& rows, const char* key) {
    QStringList out;
    for (const GridRow& r : rows) out << cell(r, key);
    return out;
}

// The report's rows as its grid builds them: a row per entry, over the products listed.
QList<GridRow> heldRows(const StockReportController& c) {
    QList<GridRow> rows;
    for (const StockReportEntry& e : c.entries)
        rows << stockReportRow(c.grid.tableColumns, c.filteredProducts.value(), e);
    return rows;
}

// The grid's model over the report's entries, as the report's page makes it.
std::unique_ptr<GridModel> entryModel(StockReportController* c) {
    const QList<GridColumn> columns = c->grid.tableColumns;
    auto rows = std::make_unique<RecordTableModel<StockReportEntry>>(columns, [c, columns](const StockReportEntry& e) {
        return stockReportRow(columns, c->filteredProducts.value(), e);
    });
    rows->bind(c->entries);
    return rows;
}

}  // namespace

class TestStockReport : public test::StockReportTest {
    Q_OBJECT

    void answerProducts(const QJsonArray& products) {
        server->on("/product", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", products}}));
    }
    // A report opened at Kochi, once its first rows are built.
    std::unique_ptr<StockReportController> open(const QJsonArray& products) {
        answerProducts(products);
        auto c = std::make_unique<StockReportController>();
        c->onInit();
        if (!test::waitUntil([&] { return !c->grid.tableLoading() && server->requestsTo("/brand").size() == 1; }))
            return {};
        if (!drained()) return {};
        return c;
    }

private Q_SLOTS:
    void init() {
        startAtKochi({test::reportLocation(QStringLiteral("l-kochi"), QStringLiteral("Kochi")),
                      test::reportLocation(QStringLiteral("l-calicut"), QStringLiteral("Calicut"))});
        server->on("/brand", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
    }
    void cleanup() { endReportTest(); }

    // The rows of one product at Kochi: stock, the last batch's cost, the values, and the batch rows
    // that the switch adds (by tab).
    void rows_data() {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QStringList>("batches");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("variations");
        QTest::addColumn<QStringList>("sn");
        QTest::addColumn<QStringList>("qty");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("valueP");
        QTest::addColumn<QString>("valueS");
        QTest::newRow("two batches: 2 @ 10 and 3 @ 20") << false << QStringList{"l-kochi:2:10", "l-kochi:3:20"} << 0
                                                        << false << QStringList{"1"} << QStringList{"5"} << "20"
                                                        << "80"
                                                        << "0";
        QTest::newRow("with the switch: sub-rows 1.0, 1.1")
            << false << QStringList{"l-kochi:2:10", "l-kochi:3:20"} << 0 << true << QStringList{"1", "1.0", "1.1"}
            << QStringList{"5", "2", "3"} << "20"
            << "80"
            << "0";
        QTest::newRow("stock elsewhere only: 0, no batch")
            << true << QStringList{"l-calicut:4:10"} << 0 << true << QStringList{"1"} << QStringList{"0"} << "0"
            << "0"
            << "0";
        QTest::newRow("stock elsewhere only, under Out Stock")
            << false << QStringList{"l-calicut:4:10"} << 2 << false << QStringList{"1"} << QStringList{"0"} << "0"
            << "0"
            << "0";
        QTest::newRow("stock elsewhere only, not In Stock")
            << false << QStringList{"l-calicut:4:10"} << 1 << false << QStringList{} << QStringList{} << ""
            << ""
            << "";
        QTest::newRow("one batch, not variable: no sub-row")
            << false << QStringList{"l-kochi:3:10:100"} << 0 << true << QStringList{"1"} << QStringList{"3"} << "10"
            << "30"
            << "300";
        QTest::newRow("one batch, variable: one sub-row") << true << QStringList{"l-kochi:3:10:100"} << 0 << true
                                                          << QStringList{"1", "1.0"} << QStringList{"3", "3"} << "10"
                                                          << "30"
                                                          << "300";
        QTest::newRow("In Stock: only batches above 0")
            << false << QStringList{"l-kochi:5:10", "l-kochi:0:20"} << 1 << true << QStringList{"1", "1.0"}
            << QStringList{"5", "5"} << "20"
            << "50"
            << "0";
        QTest::newRow("Out Stock: batches of 0 or less")
            << false << QStringList{"l-kochi:-1:10", "l-kochi:1:20"} << 2 << true << QStringList{"1", "1.0"}
            << QStringList{"0", "-1"} << "20"
            << "10"
            << "0";
    }
    void rows() {
        QFETCH(bool, variable);
        QFETCH(QStringList, batches);
        QFETCH(int, tab);
        QFETCH(bool, variations);
        QFETCH(QStringList, sn);
        QFETCH(QStringList, qty);
        QFETCH(QString, cost);
        QFETCH(QString, valueP);
        QFETCH(QString, valueS);
        const QList<ProductModel> filtered = filterStockProducts(models({product("p1", variable, batches)}),
                                                                 {.locationIds = {QStringLiteral("l-kochi")}});
        const QList<GridRow> rows = stockReportRows(stockReportColumns(), filtered, tab, variations);
        QCOMPARE(column(rows, "sn"), sn);
        QCOMPARE(column(rows, "qty"), qty);
        if (rows.isEmpty()) return;
        QCOMPARE(cell(rows.first(), "costPerItem"), cost);
        QCOMPARE(cell(rows.first(), "intValueP"), valueP);
        QCOMPARE(cell(rows.first(), "intValueS"), valueS);
        QCOMPARE(cell(rows.first(), "id"), QString("p1"));
        for (const GridRow& r : rows.mid(1)) {
            QCOMPARE(cell(r, "id"), QString("p1"));  // a batch row opens its product
            QCOMPARE(cell(r, "location"), QString("Kochi"));
            QVERIFY(!r.cells.at(columnIndex(stockReportColumns(), "landedCost")).isValid());
        }
    }

    // A batch row names its batch, its attributes a line each, and its location ("N/A" unknown).
    void batchRowTexts() {
        QJsonObject p = product("p1", true, {"l-kochi:1:10", "l-x:1:10"});
        QJsonArray lines = p.value("variationLines").toArray();
        QJsonObject first = lines.at(0).toObject();
        first.insert("variation1",
                     QJsonObject{{"id", QJsonObject{{"_id", "t1"}, {"name", "Colour"}}}, {"value", "Red"}});
        first.insert("variation2", QJsonObject{{"id", QJsonObject{{"_id", "t2"}, {"name", "Size"}}}, {"value", "M"}});
        first.insert("variation3", QJsonObject{{"id", QJsonObject{{"_id", "t3"}}}, {"value", "no type name"}});
        lines.replace(0, first);
        p.insert("variationLines", lines);
        const QList<GridRow> rows = stockReportRows(
            stockReportColumns(), filterStockProducts(models({p}), {.locationIds = {"l-kochi", "l-x"}}), 0, true);
        QCOMPARE(column(rows, "item"), (QStringList{"Product p1", " Colour: Red \nSize: M  ", "    "}));
        QCOMPARE(column(rows, "sku"), (QStringList{"SKU-p1", "SUB-0", "SUB-1"}));
        QCOMPARE(column(rows, "location"), (QStringList{"", "Kochi", "N/A"}));
    }

    // Brand and categories must both hold; no choice keeps every product.
    void brandAndCategories_data() {
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("nothing chosen") << QStringList{} << "" << QStringList{"a", "b", "c", "d"};
        QTest::newRow("two categories") << QStringList{"c1", "c2"} << "" << QStringList{"a", "b", "c"};
        QTest::newRow("a brand") << QStringList{} << "br1" << QStringList{"a", "d"};
        QTest::newRow("a brand and two categories") << QStringList{"c1", "c2"} << "br1" << QStringList{"a"};
    }
    void brandAndCategories() {
        QFETCH(QStringList, categories);
        QFETCH(QString, brand);
        QFETCH(QStringList, kept);
        const QJsonArray all{product("a", false, {}, "c1", "br1"), product("b", false, {}, "c2", "br2"),
                             product("c", false, {}, "c2"), product("d", false, {}, "c3", "br1")};
        QStringList ids;
        for (const ProductModel& p : filterStockProducts(models(all), {.categoryIds = categories, .brandId = brand}))
            ids << *p.id;
        QCOMPARE(ids, kept);
    }

    // The loaded products stay as they came: narrowing to Kochi and then to Calicut shows Calicut's
    // stock, also when the reload in between fails.
    void filtersWorkOnCopies() {
        auto c = open({product("p1", false, {"l-kochi:2:10", "l-calicut:7:10"})});
        QVERIFY(c);
        QCOMPARE(column(heldRows(*c), "qty"), QStringList{"2"});
        server->on("/product", ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Down"}}, 500));
        c->selectedLocations.assign({MultiSelectItem{.key = "Calicut", .value = "l-calicut"}});
        QVERIFY(test::await(c->setFiltersBasedData()));
        QCOMPARE(column(heldRows(*c), "qty"), QStringList{"7"});
        QCOMPARE(c->allProducts.at(0).variationLines->size(), 2);
        QVERIFY(!c->grid.tableLoading());
    }

    // Only the latest load is applied, and only it ends the loading mark.
    void latestAnswerOnly() {
        auto c = open({product("p1", false, {"l-kochi:1:10"})});
        QVERIFY(c);
        server->on("/product", ScriptedAnswer::heldBack(ScriptedAnswer::json(
                                   QJsonObject{{"success", true}, {"data", QJsonArray{product("old", false, {})}}})));
        auto first = c->setFiltersBasedData();
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/product").size() == 2; }));
        answerProducts({product("new", false, {})});
        QVERIFY(test::await(c->setFiltersBasedData()));
        QCOMPARE(column(heldRows(*c), "id"), QStringList{"new"});
        server->releaseHeld();
        QVERIFY(!test::await(std::move(first)));
        QCOMPARE(column(heldRows(*c), "id"), QStringList{"new"});
        QVERIFY(!c->grid.tableLoading());
    }

    // "Reset": no category or brand, the current location again, and a load.
    void reset() {
        auto c = open({product("p1", false, {"l-kochi:1:10"})});
        QVERIFY(c);
        c->selectedCategories.assign({MultiSelectItem{.key = "C9", .value = "c9"}});
        BrandModel brand;
        brand.id = QStringLiteral("br1");
        c->selectedBrand.set(brand);
        c->selectedLocations.assign({MultiSelectItem{.key = "Calicut", .value = "l-calicut"}});
        test::await(c->setFiltersBasedData());
        QVERIFY(c->entries.isEmpty());
        const qsizetype asked = server->requestsTo("/product").size();
        test::await(c->resetHandler());
        QCOMPARE(server->requestsTo("/product").size(), asked + 1);
        QVERIFY(c->selectedCategories.isEmpty() && !c->selectedBrand().id);
        QCOMPARE(c->selectedLocations.size(), 1);
        QCOMPARE(c->selectedLocations.at(0).value.toString(), QString("l-kochi"));
        QCOMPARE(column(heldRows(*c), "qty"), QStringList{"1"});
    }

    // The footers and the workbook's "Total:" row count product rows only: stock 2.5 + 3 shows "6"
    // whether the batch rows are shown or not; the values show two decimals. The workbook totals
    // the columns the footers total, and no cost a unit.
    void footersAndWorkbookSkipBatchRows() {
        test::TempEnv env;
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        auto c = open({product("p1", false, {"l-kochi:1.5:100:200", "l-kochi:1:100:200"}),
                       product("p2", false, {"l-kochi:1:250:300", "l-kochi:2:250:300"})});
        QVERIFY(c);
        c->changeShowVariations(true);
        QVERIFY(test::waitUntil([&] { return !c->grid.tableLoading(); }));
        QCOMPARE(c->entries.size(), 6);
        const std::unique_ptr<GridModel> rows = entryModel(c.get());
        ListGrid list(c->grid, {.rows = rows.get()});
        QVERIFY(test::waitUntil([&] { return list.grid() && list.grid()->shown()->shownCount() == 6; }));
        DataGrid* g = list.grid();
        QCOMPARE(g->footerText("item"), QString("Total"));
        QCOMPARE(g->footerText("qty"), QString("6"));  // 2.5 rounds up; the batch rows add nothing
        QCOMPARE(g->footerText("intValueP"), QString("1000.00"));
        QCOMPARE(g->footerText("intValueS"), QString("1400.00"));
        QCOMPARE(g->footerText("landedCostValue"), QString("0.00"));
        QStringList opened;
        const auto restore = test::catchExports(opened);
        test::await(c->exportToCsv());
        QCOMPARE(opened.size(), 1);
        const QJsonArray sheet = peer.firstSheetRows(opened.first());
        QVERIFY2(!sheet.isEmpty(), qPrintable(peer.error));
        QStringList titles;
        for (const QJsonValue& v : sheet.at(0).toArray()) titles << v.toObject().value("value").toString();
        QCOMPARE(titles, (QStringList{"S.No", "SKU", "Item", "Category", "Cost Per Item", "Landed Cost", "Stock",
                                      "Inventory Value(Purchase Cost)", "Landed Cost Value",
                                      "Inventory Value(Sale Price)", "Location"}));
        const auto value = [&](int r, int col) { return sheet.at(r).toArray().at(col).toObject().value("value"); };
        QCOMPARE(value(2, 0).toString(), QString("1.0"));
        // A product's S.No is a number a spreadsheet can sort and count; a batch's "1.0" stays text.
        QCOMPARE(sheet.at(1).toArray().at(0).toObject().value("type").toString(), QString("number"));
        QCOMPARE(value(1, 0).toDouble(), 1.0);
        QCOMPARE(sheet.at(4).toArray().at(0).toObject().value("type").toString(), QString("number"));
        QCOMPARE(value(4, 0).toDouble(), 2.0);
        const int totalRow = 6 + 6;  // the rows, then five blank ones
        QCOMPARE(value(totalRow, 0).toString(), QString("Total:"));
        // The totals are the screen's footers: a cost a unit adds up to nothing, so it has none.
        QVERIFY(value(totalRow, 4).isNull() || value(totalRow, 4).isUndefined());
        QVERIFY(value(totalRow, 5).isNull() || value(totalRow, 5).isUndefined());
        QCOMPARE(value(totalRow, 6).toDouble(), 5.5);
        QCOMPARE(value(totalRow, 7).toDouble(), 1000.0);
        QCOMPARE(sheet.at(totalRow).toArray().at(8).toObject().value("type").toString(), QString("number"));
        QCOMPARE(value(totalRow, 8).toDouble(), 0.0);
        QCOMPARE(value(totalRow, 9).toDouble(), 1400.0);
    }

    // 5,000 products of three batches each: narrowing them and building the rows with their batch
    // rows takes at most twice what the grid takes to load, filter and show those rows.
    void bigCatalogueSpeed() {
        QJsonArray all;
        for (int i = 0; i < 5000; ++i)
            all.append(product(QStringLiteral("p%1").arg(i), true,
                               {"l-kochi:2:10:20", "l-kochi:3:20:30", "l-calicut:4:30:40"}, i % 2 ? "c1" : "c2"));
        const QList<ProductModel> products = models(all);
        const QList<GridColumn> columns = stockReportColumns();
        double best = 1e9, bestLoad = 1e9;
        QList<GridRow> rows;
        for (int round = 0; round < test::benchRounds(5); ++round) {
            QElapsedTimer t;
            t.start();
            const QList<ProductModel> filtered = filterStockProducts(
                products, {.locationIds = {QStringLiteral("l-kochi"), QStringLiteral("l-calicut")}});
            rows = stockReportRows(columns, filtered, 0, true);
            best = std::min(best, double(t.nsecsElapsed()) / 1e6);
            // The grid's load: the rows given, filtered by its filter row's (empty) filters and shown.
            DataGrid grid(columns, {.filterRow = true});
            grid.resize(1366, 700);
            grid.show();
            QCoreApplication::processEvents();
            t.restart();
            grid.setRows(rows);
            grid.setFilter(QStringLiteral("sku"), QStringLiteral("SKU"));
            QCoreApplication::processEvents();
            bestLoad = std::min(bestLoad, double(t.nsecsElapsed()) / 1e6);
            QCOMPARE(grid.shown()->shownCount(), 5000);
        }
        QCOMPARE(rows.size(), 5000 * 4);
        KEMORA_BENCH_ROW("stock report: 5,000 products x 3 batches built and filtered, against the grid's load",
                         best / bestLoad, 2.0, "x");
    }

    // A tab changed while products load: its own wait ends the mark, and the answer that comes
    // later still shows (the grid is built anew over it).
    void tabChangeDuringALoad() {
        auto c = open({product("p1", false, {"l-kochi:1:10"})});
        QVERIFY(c);
        server->on("/product", ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{
                                   {"success", true}, {"data", QJsonArray{product("p2", false, {"l-kochi:2:10"})}}})));
        auto load = c->setFiltersBasedData();
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/product").size() == 2; }));
        c->changeTab(1);
        QVERIFY(test::waitUntil([&] { return !c->grid.tableLoading(); }));
        const std::unique_ptr<GridModel> rows = entryModel(c.get());
        ListGrid list(c->grid, {.rows = rows.get()});
        QVERIFY(test::waitUntil([&] { return list.grid() && list.grid()->shown()->shownCount() == 1; }));
        QCOMPARE(list.grid()->shown()->shownRow(0).id, QString("p1"));
        server->releaseHeld();
        QVERIFY(test::await(std::move(load)));
        QVERIFY(test::waitUntil([&] {
            return list.grid() && list.grid()->shown()->shownCount() == 1 &&
                   list.grid()->shown()->shownRow(0).id == "p2";
        }));
        QVERIFY(!c->grid.tableLoading());
    }

    // A tab or the switch rebuilds the rows from the products held, asking for nothing.
    void tabsAskForNothing() {
        auto c = open({product("p1", false, {"l-kochi:0:10"}), product("p2", false, {"l-kochi:3:10"})});
        QVERIFY(c);
        const qsizetype asked = server->requests.size();
        c->changeTab(1);
        QVERIFY(c->grid.tableLoading());
        QVERIFY(test::waitUntil([&] { return !c->grid.tableLoading(); }));
        QCOMPARE(column(heldRows(*c), "id"), QStringList{"p2"});
        c->changeTab(2);
        QVERIFY(test::waitUntil([&] { return !c->grid.tableLoading(); }));
        QCOMPARE(column(heldRows(*c), "id"), QStringList{"p1"});
        QCOMPARE(server->requests.size(), asked);
    }
};

KEMORA_TEST_MAIN(TestStockReport)

}  // namespace tst_stock_report

#include "tst_stock_report.moc"
