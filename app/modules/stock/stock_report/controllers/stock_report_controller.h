// The stock report ("/stock-report"): every product with its stock at the chosen locations, its
// cost and landed cost, and that stock's value at cost, landed cost and sale price; a row per batch
// under its product while "Show Variations Info:" is on. The whole catalogue comes in one request
// and is narrowed, totalled and paged here. The loaded products are kept as they came: the location,
// brand and category filters work on copies, so a reload that fails never narrows twice.
#pragma once

#include "app/data/models/brand_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/product_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// What narrows the report: batches at these location ids; products of one of these categories
// (none: any) and of this brand (empty: any).
struct StockReportFilter {
    QStringList locationIds;
    QStringList categoryIds;
    QString brandId;
};

// The twelve columns, with the "Total" caption and the footers that leave batch rows out.
QList<GridColumn> stockReportColumns();
// Copies of the products that pass the filter (what the report reads of them: id, SKU, name,
// category, brand, variable), each holding only its batches at the chosen locations and their stock
// as its own; the originals are not touched.
QList<ProductModel> filterStockProducts(const QList<ProductModel>& products, const StockReportFilter& filter);
// The products of a tab: 0 every one, 1 stock above 0, 2 stock 0 or below.
QList<ProductModel> stockWiseProducts(const QList<ProductModel>& products, int tab);
// One row of the report: product `product` of the products listed (numbered `number` among the
// tab's products), or batch `batch` of it.
struct StockReportEntry {
    qsizetype product = 0;
    int number = 0;
    qsizetype batch = -1;  // -1: the product's own row
};
// The entries of the tab's products: a product row each, then its batch rows while `showVariations`
// is on (a variable product with a batch, or any product with two or more).
QList<StockReportEntry> stockReportEntries(const QList<ProductModel>& products, int tab, bool showVariations);
// Where each of the report's values stands among `columns`: the keys are looked up once for many
// rows, not once a cell.
struct StockReportCells {
    explicit StockReportCells(const QList<GridColumn>& columns);
    enum Key {
        id,
        sn,
        sku,
        item,
        category,
        costPerItem,
        landedCost,
        qty,
        intValueP,
        landedCostValue,
        intValueS,
        location
    };
    GridRow row(const QString& rowId) const { return GridRow{rowId, QVariantList(count)}; }
    void set(GridRow& r, Key key, QVariant value) const {
        if (at[key] >= 0) r.cells[at[key]] = std::move(value);
    }
    int count;
    int at[12];
};
// An entry's row over `products` (those the entries were made of).
GridRow stockReportRow(const StockReportCells& cells, const QList<ProductModel>& products,
                       const StockReportEntry& entry);
GridRow stockReportRow(const QList<GridColumn>& columns, const QList<ProductModel>& products,
                       const StockReportEntry& entry);
// The rows of all those entries, in order.
QList<GridRow> stockReportRows(const QList<GridColumn>& columns, const QList<ProductModel>& products, int tab,
                               bool showVariations);
// " Colour: Red \nSize: M \nFit: Slim ": each attribute that has a named type, a line each.
QString stockVariationText(const ProductVariationModel& line);
// A batch row numbers itself "n.j".
bool isStockBatchRow(const GridRow& row);
// The cell of `key` as a number for the totals; 0 for a batch row, a missing or an empty cell.
double checkVariationRowAndGetValue(const QList<GridColumn>& columns, const GridRow& row, const QString& key);

class StockReportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the binding: the PDF export, the filter panel and the category picker.
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;
    std::function<void(StockReportController*)> openFilterPanel;

    static QStringList stockTabs() {
        return {QStringLiteral("All"), QStringLiteral("In Stock"), QStringLiteral("Out Stock")};
    }

    RxList<MultiSelectItem> selectedLocations;
    Rx<int> stockTab{0};
    Rx<bool> showVariations{false};
    RxList<ProductModel> allProducts;       // as the server sent them
    RxList<ProductModel> filteredProducts;  // copies narrowed by the filter
    RxList<BrandModel> brands;
    Rx<BrandModel> selectedBrand;
    RxList<MultiSelectItem> selectedCategories;
    // The report's rows over `filteredProducts`, for the tab and the batch switch: assigned after
    // every change of either.
    RxList<StockReportEntry> entries;
    ListGridState grid;  // the columns and page size (the rows are `entries`, through the view's model)

    // The loading mark, the current location, the columns; then the products, then the brands.
    void onInit() override;
    void setDefaultLocation();
    void getTableHead();
    QCoro::Task<> getProducts();
    QCoro::Task<> getBarndsHandler();
    // Loads the products and narrows them; true when this was the latest load.
    QCoro::Task<bool> setFiltersBasedData();
    // Narrows the loaded products again and lists their entries.
    void applyFilters();
    void getRows();
    QList<ProductModel> getStockWiseData() const;
    void changeTab(int tab);
    void changeShowVariations(bool on);
    void openFilterMenuHandler();
    // The panel's "Reset": no category or brand, the current location; then a load.
    QCoro::Task<> resetHandler();
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();
    // A tap on a row's "Item": the product's detail.
    void openProduct(const GridRow& row);

private:
    QCoro::Task<> start();
    // A rebuild of the rows behind the loading mark for 500 ms.
    QCoro::Task<> rebuildShown();
    quint64 m_load = 0;     // the latest product load
    quint64 m_showing = 0;  // the latest change that raised the loading mark
};

}  // namespace kemora
