// The stock and product reports in the program's own window, signed in against the stand-in: a sale
// saved in the demo lowers the stock report's figure at its location, opened from the reports menu;
// "Show Variations Info:" adds the batch rows; the Excel export read back by exceljs; a tap on an
// item opens its product. Then the stock summary, the stock movement report, the product-wise sales
// and purchases and the product history, each from its tile, filled from the demo's documents.
// PNGs of each at 1366 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/services_common.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/reports/kit/controllers/product_sales_report_controller.h"
#include "app/modules/reports/product_purchase_report/controllers/product_purchase_report_controller.h"
#include "app/modules/reports/product_report/controllers/product_report_controller.h"
#include "app/modules/stock/product_stock_summary_detailed_report/controllers/product_stock_summary_detailed_report_controller.h"
#include "app/modules/stock/stock_report/controllers/stock_report_controller.h"
#include "app/modules/stock/stock_summary/controllers/stock_summary_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/my_app.h"
#include "app/session/ui/navigation_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/support/caught_exports.h"
#include "tests/support/coro.h"
#include "tests/support/report_menu.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QTableView>

namespace tst_stock_report_screens {

using namespace kemora;
using namespace kemora::test;

namespace {

// A sale put straight into the demo as written here (not through a form's record), as the server
// keeps it.
std::optional<SaleModel> seededSale(const QJsonObject& sale) {
    // The JSON goes out as given, so fields that SaleModel does not know still reach the server.
    // The model is used for the answer alone, and an empty optional means that no sale could be
    // read from it.
    const ApiAnswer answer = test::await(ApiReq::post("sale", QJsonDocument(sale).toJson()));
    return services::modelFromData<SaleModel>(answer);
}

// The columns are a parameter because each report lays out its own. The cell is read with value(),
// so an index outside the row gives an empty string where at() would assert.
QString cellOf(const GridRow& row, const QList<GridColumn>& columns, const char* key) {
    return row.cells.value(columnIndex(columns, QString::fromLatin1(key))).toString();
}

}  // namespace

// One demo server runs for the whole class while each test opens its own Session. What a test
// saves there can still be present in the next one, so figures are best compared with a value read
// beforehand, as the tea's stock is.
class TestStockReportScreens : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    // The prefix keeps these pictures apart from those of other screen tests.
    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("stock_reports_") + name); }

    // Both sizes of the page on top.
    static void bothSizes(QWidget* window, const QString& name) {
        // The first picture is taken without a resize, so the window must already be 1366 x 768.
        // open() leaves it so, and this helper restores it at its end.
        save(window, name + QStringLiteral("_1366x768"));
        window->resize(700, 900);
        // A resize may be carried out later by the window system, so the new size is waited for
        // before the picture. A failure here returns from this helper alone; the calling test goes
        // on, already marked as failed.
        QTRY_COMPARE(window->size(), QSize(700, 900));
        save(window, name + QStringLiteral("_700x900"));
        // Back to the wide size, which the next pictures have in their names and the clicks that
        // follow work at.
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
    }

    // Members are destroyed in reverse order, so the app goes before the fixture whose state it
    // was signed in with. The window is a plain pointer obtained from the app: it is not deleted
    // here and must not be used once the app is gone.
    struct Session {
        AuthFixture f;
        std::unique_ptr<MyApp> app;
        QWidget* window = nullptr;
    };
    // Brings a Session to the signed-in window. It returns a bool because a failed check inside a
    // helper cannot end the test that called it; callers wrap it in QVERIFY.
    bool open(Session& s) {
        // The fixture's own nav is let go before MyApp is built; from here on the tests navigate
        // with the app's navigator().
        s.f.nav.reset();
        // The address is set before the app exists, so that whatever it asks for while starting
        // already goes to the demo server.
        installation::setApiBaseUrl(m_standin.base());
        s.app = std::make_unique<MyApp>();
        s.window = s.app->window();
        s.window->resize(1366, 768);
        s.window->show();
        if (!QTest::qWaitForWindowActive(s.window)) return false;
        // Sized a second time because the window system may give a window another size when it is
        // shown and activated.
        s.window->resize(1366, 768);
        signInThroughWindow(s.window, s.app->navigator(), s.f.state);
        // The sign-in helper's result is not returned to us: its failed checks merely mark the
        // test, and that mark is turned into the return value here.
        return !QTest::currentTestFailed();
    }

private Q_SLOTS:
    // A failed check in initTestCase() makes Qt Test skip the test functions, so none of them runs
    // without a server.
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    // One long walk in which the steps build on each other: the sale must be saved before the
    // report loads, the switch stays on for the export, and the reset clears the filter before an
    // item is tapped. Moving a step changes what the later ones find.
    void stockReportEndToEnd() {
        test::TempEnv env;
        test::ExcelJsPeer peer;
        // Without exceljs the test fails, and does so before a window is opened; it is not
        // skipped.
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        Session s;
        QVERIFY(open(s));
        Navigator* nav = s.app->navigator();
        // Two packs of tea sold at the current location, whose stock there the demo tells first.
        const QString location = s.f.state->selectedLocation.value().id.value_or(QString());
        // Adds up the tea's batches at the current location straight from the product service, so
        // the expected figure does not come from the report under test. A failed load, a product
        // without lines and a line without stock all count as 0.
        const auto stockHere = [&location] {
            double stock = 0;
            // value_or() returns the list by value, and the range-for keeps that temporary alive
            // for the loop.
            for (const ProductModel& p : test::await(ProductServices::getProducts()).value_or(QList<ProductModel>()))
                if (p.id == QStringLiteral("p-tea"))
                    for (const ProductVariationModel& l : p.variationLines.value_or(QList<ProductVariationModel>()))
                        if (l.location == location) stock += l.inStock.value_or(0);
            return stock;
        };
        // Must be read before the sale is posted; afterwards the two packs would already be
        // missing and "before - 2" would take them off twice.
        const double before = stockHere();
        // The figures agree with each other: 2 packs at 120 make the final total of 240, and the
        // price with tax equals the one without, so no tax is involved.
        const QJsonObject sale{
            {"customer", QJsonObject{{"_id", "ac-asha"}, {"name", "Asha Traders"}}},
            {"location", location},
            {"finalTotal", 240},
            {"isSaleReturn", false},
            {"saleDate", QDateTime::currentDateTime().toString(Qt::ISODate)},
            {"itemLines",
             QJsonArray{QJsonObject{
                 {"product", QJsonObject{{"_id", "p-tea"}, {"name", "Masala Tea 250g"}, {"sku", "SKU-1002"}}},
                 {"variation_id", QJsonObject{{"_id", "p-tea-line"}}},
                 {"quantity", 2},
                 {"unit_price", 120},
                 {"unit_price_inc_tax", 120}}}}};
        const auto saved = seededSale(sale);
        // Both are needed: the optional tells that the answer could be read as a sale, the id that
        // the server gave it a record.
        QVERIFY(saved && saved->id);

        // Opened after the sale is saved, so the report's first load already includes it and no
        // refresh is needed.
        test::openReportTile(s.window, QStringLiteral("Stock Reports"), QStringLiteral("/stock-report"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/stock-report"));
        // Looked up once the report's route is current. The pointer is borrowed from the registry.
        auto* c = Registry::instance().find<StockReportController>();
        QVERIFY(c);
        // The end of loading alone is not enough, since the mark could also be off before a load
        // has begun; entries show that rows were built.
        QTRY_VERIFY(!c->grid.tableLoading() && !c->entries.isEmpty());
        // The rows the report's grid shows: one per entry, over the products listed.
        const auto held = [c] {
            // Built anew on each call from the controller's present entries and products. A list
            // kept from an earlier call goes stale as soon as the switch, the locations or the
            // filter change.
            QList<GridRow> rows;
            for (const StockReportEntry& e : c->entries)
                rows << stockReportRow(c->grid.tableColumns, c->filteredProducts.value(), e);
            return rows;
        };
        // Only the current location is chosen: the tea's stock there less the two sold.
        QCOMPARE(c->selectedLocations.size(), 1);
        QCOMPARE(c->selectedLocations.at(0).value.toString(), location);
        const QList<GridColumn>& columns = c->grid.tableColumns;
        QString teaStock;
        // Batch rows carry their product's id as well, so this lookup suits a report with the
        // switch off. With it on, the last match would win and teaStock would hold a single
        // batch's stock.
        for (const GridRow& r : held())
            if (cellOf(r, columns, "id") == u"p-tea") teaStock = cellOf(r, columns, "qty");
        // Compared as text, in the form the cell has: with 40 before the sale,
        // QString::number(38.0) gives "38", without decimals.
        QCOMPARE(teaStock, QString::number(before - 2));
        DataGrid* grid = nullptr;
        // The grid is looked up on each try, because the page may replace the widget when its rows
        // are loaded again.
        QTRY_VERIFY((grid = test::shown<DataGrid>(s.window)) != nullptr && grid->shown()->shownCount() > 0);
        QCOMPARE(grid->footerText("item"), QStringLiteral("Total"));
        bothSizes(s.window, QStringLiteral("stock_report"));

        // The switch adds a row per batch under each product with two or more (or a variable one);
        // a product's stock is its batch rows' sum. Then both locations: a line of each at each.
        auto* toggle = test::shown<CustomToggleButtonV2>(s.window, QStringLiteral("variationsSwitch"));
        QVERIFY(toggle);
        // Works out the row count from the products independently of the entries. Two batches give
        // 1 + 2 = 3 rows; a single batch gives 1 row, or 2 if the product is variable; no batch
        // gives 1. Batches of zero stock are counted too, so this fits the tab that lists every
        // product, not the In Stock or Out Stock ones.
        const auto expectedRows = [c] {
            qsizetype rows = 0;
            for (const ProductModel& p : c->filteredProducts.value()) {
                const qsizetype lines = p.variationLines.value_or(QList<ProductVariationModel>()).size();
                rows += 1 + ((lines >= 2 || (p.isVariable.value_or(false) && lines >= 1)) ? lines : 0);
            }
            return rows;
        };
        // Relies on the row order: a product's row comes first and its batch rows follow. The sum
        // gathered so far is compared when the next product row arrives, then starts again from 0.
        // A product of 5 followed by batches of 2 and 3 passes.
        const auto batchesAddUp = [&held, &columns] {
            double product = 0, batches = 0;
            for (const GridRow& r : held()) {
                if (!isStockBatchRow(r)) {
                    // A sum of 0 is also what a product without batch rows leaves behind, such as
                    // one plain batch of 3, so it is not held against the product's 3. The small
                    // tolerance takes up rounding in sums of fractions.
                    if (batches != 0 && qAbs(batches - product) > 1e-9) return false;
                    product = cellNumber(r.cells.at(columnIndex(columns, "qty")));
                    batches = 0;
                } else {
                    batches += cellNumber(r.cells.at(columnIndex(columns, "qty")));
                }
            }
            return true;
        };
        toggle->switchControl()->click();
        // The rows are rebuilt after the click, not during it. Waiting for the loading mark to
        // clear keeps the count below from reading the old entries.
        QTRY_VERIFY(c->showVariations() && !c->grid.tableLoading());
        QCOMPARE(c->entries.size(), expectedRows());
        QVERIFY(batchesAddUp());
        save(s.window, QStringLiteral("stock_report_batches_one_location_1366x768"));
        c->selectedLocations.assign({MultiSelectItem{.key = "Kochi Main Store", .value = "l-kochi"},
                                     MultiSelectItem{.key = "Calicut Branch", .value = "l-calicut"}});
        // Assigning the locations only records the choice; this call loads the products and
        // narrows them to it.
        test::await(c->setFiltersBasedData());
        QTRY_VERIFY(!c->grid.tableLoading());
        QCOMPARE(c->entries.size(), expectedRows());
        // The batch-managed socks stand at both places: their two batches show as rows "n.0", "n.1".
        QVERIFY(c->entries.size() > c->filteredProducts.size());
        QVERIFY(batchesAddUp());
        bool batchRows = false;
        const QList<GridRow> rowsNow = held();
        // Starts at 1 because it looks at the row before. section() cuts "7.0" down to "7", so a
        // match needs the first batch row to stand directly under its own product's row.
        for (qsizetype i = 1; i < rowsNow.size(); ++i)
            batchRows = batchRows || (cellOf(rowsNow.at(i), columns, "sn").endsWith(QStringLiteral(".0")) &&
                                      cellOf(rowsNow.at(i - 1), columns, "sn") ==
                                          cellOf(rowsNow.at(i), columns, "sn").section('.', 0, 0));
        QVERIFY(batchRows);
        // The grid shows one page of at most 25 rows, so 40 entries give 25 and 12 give 12. The
        // workbook is checked against this same number.
        const int shownRows = int(qMin<qsizetype>(25, c->entries.size()));
        QTRY_VERIFY((grid = test::shown<DataGrid>(s.window)) != nullptr && grid->shown()->shownCount() == shownRows);
        save(s.window, QStringLiteral("stock_report_batches_1366x768"));

        // The workbook: the rows shown, and a "Total:" row that counts product rows only.
        QStringList opened;
        // opened is declared first so that it outlives the catcher, which fills it. restore has to
        // stay in scope until the export has arrived.
        const auto restore = test::catchExports(opened);
        QTest::mouseClick(test::shown<QWidget>(s.window, QStringLiteral("excelButton")), Qt::LeftButton);
        // The click returns before the workbook is written, so its path is waited for.
        QTRY_COMPARE(opened.size(), 1);
        const QJsonArray sheet = peer.firstSheetRows(opened.first());
        QVERIFY2(!sheet.isEmpty(), qPrintable(peer.error));
        const auto value = [&](int r, int col) { return sheet.at(r).toArray().at(col).toObject().value("value"); };
        // The cells below are read by position; this makes sure that column 6 is the stock before
        // it is added up.
        QCOMPARE(value(0, 6).toString(), QStringLiteral("Stock"));
        bool batchLine = false;
        // Row 0 holds the titles and row 1 the first product, so row 2 is the earliest place for a
        // batch row.
        for (int r = 2; r <= shownRows && !batchLine; ++r)
            batchLine = value(r, 0).toString().endsWith(QStringLiteral(".0"));
        QVERIFY(batchLine);
        double productStock = 0;
        // A product's S.No is a number in the sheet, and QJsonValue::toString() gives an empty
        // string for a number, so it has no dot. A batch's "3.1" is text and is left out.
        for (int r = 1; r <= shownRows; ++r)
            if (!value(r, 0).toString().contains('.')) productStock += value(r, 6).toDouble();
        // The titles take row 0, the rows 1 to shownRows, and five blank ones follow. With 25 rows
        // the blanks are 26 to 30 and the total stands at 31.
        QCOMPARE(value(shownRows + 6, 0).toString(), QStringLiteral("Total:"));
        QCOMPARE(value(shownRows + 6, 6).toDouble(), productStock);

        // The filter panel: a category ticked in its dialog stays ticked after "Cancel"; "Filter"
        // then keeps that category's products only.
        QTest::mouseClick(test::shown<QWidget>(s.window, QStringLiteral("filterButton")), Qt::LeftButton);
        QWidget* categories = nullptr;
        QTRY_VERIFY((categories = test::shown<QWidget>(s.window, QStringLiteral("categoriesButton"))) != nullptr);
        save(s.window, QStringLiteral("stock_report_filter_1366x768"));
        QTest::mouseClick(categories, Qt::LeftButton);
        QWidget* tick = nullptr;
        // The lambda runs again on each try until the dialog has drawn its list. Boxes that are
        // not visible are passed over, and the box's parent is kept because that is what gets the
        // click.
        QTRY_VERIFY([&] {
            for (QCheckBox* b : s.window->findChildren<QCheckBox*>(QStringLiteral("tickBox")))
                if (b->isVisible() && b->text() == u"Groceries") tick = b->parentWidget();
            return tick != nullptr;
        }());
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(tick->width() / 2, tick->height() / 2));
        // The choice reaches the controller with the tick itself, while the dialog is still open.
        // That is why "Cancel" has nothing to undo.
        QTRY_COMPARE(c->selectedCategories.size(), 1);
        QTest::mouseClick(test::shown<QWidget>(s.window, QStringLiteral("tickCancel")), Qt::LeftButton);
        // Waits for the dialog to be gone, so that it cannot take the clicks meant for the panel
        // beneath.
        QTRY_VERIFY(!test::shown<QWidget>(s.window, QStringLiteral("tickCancel")));
        QCOMPARE(c->selectedCategories.size(), 1);
        // The chosen category as a chip; the current location as the other list's chip.
        QTRY_COMPARE(test::shownText<QLabel>(s.window, QStringLiteral("categoryChipsChip")),
                     QStringLiteral("Groceries"));
        // shownText() reads one chip; counting them shows that the category was not added twice.
        QCOMPARE(test::shown<QWidget>(s.window, QStringLiteral("categoryChips"))
                     ->findChildren<QLabel*>(QStringLiteral("categoryChipsChip"))
                     .size(),
                 1);
        QVERIFY(!test::shown<QWidget>(s.window, QStringLiteral("locationChips"))
                     ->findChildren<QLabel*>(QStringLiteral("locationChipsChip"))
                     .isEmpty());
        auto* panel = test::shown<FilterSideDialogueWrapper>(s.window);
        QVERIFY(panel);
        // Searched for inside the panel, so that a FilterButton elsewhere in the window cannot be
        // taken for it.
        auto* apply = panel->findChild<FilterButton*>();
        QVERIFY(apply);
        QTest::mouseClick(apply, Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QWidget>(s.window, QStringLiteral("categoriesButton")));
        QTRY_VERIFY(!c->grid.tableLoading() && !c->filteredProducts.isEmpty());
        // The category is read without a check because a product without one cannot pass a
        // category filter.
        for (const ProductModel& p : c->filteredProducts.value())
            QCOMPARE(p.category->name.value_or(QString()), QStringLiteral("Groceries"));
        test::await(c->resetHandler());
        QTRY_VERIFY(!c->grid.tableLoading());
        // The grid is fetched again, since the pointer from before the filter and the reset may
        // belong to a widget that has been replaced.
        QTRY_VERIFY((grid = test::shown<DataGrid>(s.window)) != nullptr && grid->shown()->shownCount() > 0);

        // A tap on an item opens its product.
        QTableView* view = grid->view(DataGrid::middlePane);
        // Finds the column by the key in its header data or, failing that, by its title, so a
        // change in the column order does not matter. -1 means neither was found and is caught
        // before an index is made from it.
        const int itemColumn = [&] {
            for (int i = 0; i < grid->shown()->columnCount(); ++i)
                if (grid->shown()->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == u"item" ||
                    grid->shown()->headerData(i, Qt::Horizontal).toString() == u"Item")
                    return i;
            return -1;
        }();
        QVERIFY(itemColumn >= 0);
        const QRect cell = view->visualRect(grid->shown()->index(0, itemColumn));
        // A table view takes its mouse events on the viewport, and visualRect() is in the
        // viewport's coordinates, so the click goes there and not to the view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/product-detail"));
        nav->back();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/stock-report"));
    }

    // The other reports from their tiles, each filled from the demo's documents.
    void otherReports() {
        // Each report below follows the same path: open its tile, wait for the route, find its
        // controller, fill in the filter, load, take the pictures and go back, so that the next
        // tile can be opened from the menu.
        Session s;
        QVERIFY(open(s));
        Navigator* nav = s.app->navigator();
        const QString month = QDate::currentDate().addDays(-30).toString(QStringLiteral("dd-MM-yyyy"));
        const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));

        test::openReportTile(s.window, QStringLiteral("Stock Reports"), QStringLiteral("/stock-summary"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/stock-summary"));
        auto* summary = Registry::instance().find<StockSummaryController>();
        // The list is empty on arrival: this page loads nothing until getReports() is called.
        QVERIFY(summary && summary->stockSummaries.isEmpty());
        test::await(summary->getReports());
        QTRY_VERIFY(!summary->stockSummaries.isEmpty() && test::shown<DataGrid>(s.window) &&
                    test::shown<DataGrid>(s.window)->shown()->shownCount() > 0);
        {
            // The grid follows the controller's summaries: a renamed one is redrawn in its row.
            DataGrid* g = test::shown<DataGrid>(s.window);
            // Kept to compare at the end of the block: a change in the list has to pass through
            // this model, not bring a new one.
            GridModel* model = g->model();
            // A copy, not a reference, because replace() overwrites the element and the original
            // is needed to put it back.
            const StockSummaryModel kept = summary->stockSummaries.at(0);
            StockSummaryModel renamed = kept;
            renamed.name = QStringLiteral("Renamed item");
            summary->stockSummaries.replace(0, renamed);
            // Checked without waiting, so the change has to reach the shown model within the
            // replace() call itself.
            QCOMPARE(g->shown()->index(0, columnIndex(g->shown()->columns(), QStringLiteral("item"))).data().toString(),
                     QStringLiteral("Renamed item"));
            // Put back before the pictures are taken, so that the made-up name does not show in
            // them.
            summary->stockSummaries.replace(0, kept);
            QCOMPARE(g->model(), model);
        }
        bothSizes(s.window, QStringLiteral("stock_summary"));
        nav->back();

        test::openReportTile(s.window, QStringLiteral("Stock Reports"),
                             QStringLiteral("/product-stock-summary-detailed-report"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/product-stock-summary-detailed-report"));
        auto* movement = Registry::instance().find<ProductStockSummaryDetailedReportController>();
        QVERIFY(movement);
        movement->fromController.setText(month);
        // This report is loaded through its button instead of a direct call, so there is nothing
        // to await; the loading mark and the movements are polled.
        QTest::mouseClick(test::shown<QWidget>(s.window, QStringLiteral("refreshButton")), Qt::LeftButton);
        QTRY_VERIFY(!movement->isLoading() && !movement->movements.isEmpty());
        QTRY_VERIFY(test::shown<DataGrid>(s.window) && test::shown<DataGrid>(s.window)->shown()->shownCount() > 0);
        bothSizes(s.window, QStringLiteral("stock_movement"));
        nav->back();

        // The id is the one field set here. The name shown in the product field is separate text,
        // which is why the tests set productController next to selectedProduct.
        ProductModel shirt;
        shirt.id = QStringLiteral("p-shirt");
        test::openReportTile(s.window, QStringLiteral("Sales Reports"), QStringLiteral("/product-sales-report"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/product-sales-report"));
        auto* sales = Registry::instance().find<ProductSalesReportController>();
        QVERIFY(sales);
        sales->fromDateController.setText(month);
        sales->toDateController.setText(today);
        sales->selectedProduct.set(shirt);
        sales->productController.setText(QStringLiteral("Cotton Shirt"));
        test::await(sales->getReports());
        QTRY_VERIFY(!sales->pageLines.isEmpty() && test::shown<DataGrid>(s.window));
        {
            // The grid shows the page's lines, and follows a change of them through its one model.
            DataGrid* g = test::shown<DataGrid>(s.window);
            GridModel* model = g->model();
            // The row count is settled first, as the check of row 0 below needs the page's lines
            // to be in the grid already.
            QTRY_COMPARE(g->shown()->rowCount(), int(sales->pageLines.size()));
            const ProductLineRecord kept = sales->pageLines.at(0);
            ProductLineRecord changed = kept;
            changed.invoiceNo = QStringLiteral("INV-CHANGED");
            sales->pageLines.replace(0, changed);
            QCOMPARE(
                g->shown()->index(0, columnIndex(g->shown()->columns(), QStringLiteral("invoiceNo"))).data().toString(),
                QStringLiteral("INV-CHANGED"));
            sales->pageLines.replace(0, kept);
            QCOMPARE(g->model(), model);
            // The footer totals quantities and amounts, never a price a unit.
            QCOMPARE(g->footerText(QStringLiteral("mrp")), QString());
            QCOMPARE(g->footerText(QStringLiteral("price")), QString());
            QVERIFY(!g->footerText(QStringLiteral("qty")).isEmpty() &&
                    !g->footerText(QStringLiteral("total")).isEmpty());
        }
        bothSizes(s.window, QStringLiteral("product_sales"));
        // Setting the index is enough to make the page swap its view for the grouped one; 0 brings
        // the grid back.
        sales->selectedViewIndex = 1;
        QTRY_VERIFY(test::shown<QWidget>(s.window, QStringLiteral("GroupedProductsReportView")));
        save(s.window, QStringLiteral("product_sales_grouped_1366x768"));
        sales->selectedViewIndex = 0;
        // A row opens its sale.
        DataGrid* lines = nullptr;
        // The grid is looked up again after the change of views, as the earlier one may no longer
        // exist.
        QTRY_VERIFY((lines = test::shown<DataGrid>(s.window)) != nullptr && lines->shown()->shownCount() > 0);
        QTableView* view = lines->view(DataGrid::middlePane);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(lines->shown()->index(0, 3)).center());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/sale-detail"));
        nav->back();
        // Waits until the report is on top again before going back once more, so that the second
        // step leaves the report and not the sale.
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/product-sales-report"));
        nav->back();

        test::openReportTile(s.window, QStringLiteral("Purchase Reports"), QStringLiteral("/product-purchase-report"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/product-purchase-report"));
        auto* purchases = Registry::instance().find<ProductPurchaseReportController>();
        QVERIFY(purchases);
        // A start this early takes in purchases that the 30 days used above could miss.
        purchases->fromDateController.setText(QStringLiteral("01-01-2020"));
        purchases->toDateController.setText(today);
        test::await(purchases->getReports());
        QCOMPARE(purchases->categorisedLines.size(), 0);  // no product: no line has none
        purchases->selectedProduct.set(shirt);
        purchases->productController.setText(QStringLiteral("Cotton Shirt"));
        // The same dates with a product chosen now give lines, which shows that the empty result
        // before came from the missing product and not from the range.
        test::await(purchases->getReports());
        QVERIFY(!purchases->categorisedLines.isEmpty());
        QTRY_VERIFY(test::shown<DataGrid>(s.window) && test::shown<DataGrid>(s.window)->shown()->shownCount() > 0);
        bothSizes(s.window, QStringLiteral("product_purchases"));
        nav->back();

        test::openReportTile(s.window, QStringLiteral("Other Reports"), QStringLiteral("/product-report"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/product-report"));
        auto* history = Registry::instance().find<ProductReportController>();
        // The history too stays empty until a product is chosen and the filter applied, so the
        // items awaited below can only come from that click.
        QVERIFY(history && history->reportItems.isEmpty());
        history->selectedProduct.set(shirt);
        history->productController.setText(QStringLiteral("Cotton Shirt"));
        QTest::mouseClick(test::shown<QWidget>(s.window, QStringLiteral("applyFilter")), Qt::LeftButton);
        QTRY_VERIFY(!history->isLoading() && !history->reportItems.isEmpty());
        bothSizes(s.window, QStringLiteral("product_history"));
        nav->back();
    }
};

KEMORA_TEST_MAIN(TestStockReportScreens)

}  // namespace tst_stock_report_screens

#include "tst_stock_report_screens.moc"
