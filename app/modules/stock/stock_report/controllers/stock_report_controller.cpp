/*
 * Loads products with their batches and turns them into the rows of the stock report. Data passes
 * through three stages: allProducts as fetched, filteredProducts after location, category and
 * brand, and entries, which are light index records for the chosen tab. Cells are built from an
 * entry by stockReportRow, so entries must be rebuilt whenever filteredProducts changes. Two
 * counters order the overlapping coroutines: m_load decides whose response is applied, m_showing
 * whose pause may end the loading mark.
 */
#include "app/modules/stock/stock_report/controllers/stock_report_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/lookup_helpers.h"
#include "app/platform/timed_pause.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <cmath>

namespace kemora {

namespace {

// Halves go away from zero: 2.125 becomes 2.13 and -2.125 becomes -2.13.
double round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

// Width and minimum start out equal, so a column that may become narrower needs its minWidth
// lowered afterwards, as the location column does. Only number columns get the grouping format.
GridColumn column(const char* key, const char* title, GridColumnKind kind, GridWidth width) {
    GridColumn c{.key = QString::fromLatin1(key), .title = QString::fromLatin1(title)};
    c.kind = kind;
    if (kind == GridColumnKind::number) c.format = QStringLiteral("#,###.##");
    c.width = c.minWidth = width;
    return c;
}

// Gives "Size: M" for a named attribute. Without a name the result is empty; with a name but no
// value it is "Size: ".
QString attributeText(const Box<product_variation_model::Variation>& v) {
    if (!v || !v->id || !v->id->name) return {};
    return *v->id->name + QStringLiteral(": ") + v->value.value_or(QString());
}

}  // namespace

// "sn" has to stay the second column, because isStockBatchRow reads it by position. The hidden
// "id" column must stay too: openProduct takes the product's id from it.
QList<GridColumn> stockReportColumns() {
    using K = GridColumnKind;
    GridColumn id = column("id", "ID", K::text, {15, true});
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = column("sn", "S.No", K::text, {70, false});
    sn.frozen = GridFrozen::start;
    GridColumn sku = column("sku", "SKU", K::text, {100, false});
    sku.frozen = GridFrozen::start;
    GridColumn item = column("item", "Item", K::text, {250, false});
    item.footer = GridFooter::text;
    item.footerText = QStringLiteral("Total");
    GridColumn category = column("category", "Category", K::text, {100, false});
    GridColumn cost = column("costPerItem", "Cost Per Item", K::number, {130, false});
    GridColumn landed = column("landedCost", "Landed Cost", K::number, {130, false});
    GridColumn qty = column("qty", "Stock", K::number, {100, false});
    qty.footer = GridFooter::sum;
    qty.footerDecimals = 0;
    GridColumn valueP = column("intValueP", "Inventory Value(Purchase Cost)", K::number, {170, false});
    GridColumn landedValue = column("landedCostValue", "Landed Cost Value", K::number, {170, false});
    GridColumn valueS = column("intValueS", "Inventory Value(Sale Price)", K::number, {170, false});
    GridColumn location = column("location", "Location", K::text, {100, false});
    location.minWidth = {50, false};
    // A batch row repeats part of its product's figures: only product rows count.
    const auto productRowsOnly = [](const GridRow& row) { return !isStockBatchRow(row); };
    // These loops go through pointers to the local columns, so they must run before the return
    // copies the columns into the list.
    for (GridColumn* c : {&valueP, &landedValue, &valueS}) c->footer = GridFooter::sum;
    for (GridColumn* c : {&cost, &landed, &qty, &valueP, &landedValue, &valueS}) c->countsInTotal = productRowsOnly;
    return {id, sn, sku, item, category, cost, landed, qty, valueP, landedValue, valueS, location};
}

// Stock is summed again from the batches at the chosen locations; the product's own figure is
// ignored. With 5 at location A and 3 at B, choosing only A gives one batch and a stock of 5. A
// product with no batch there is still returned, with stock 0.
QList<ProductModel> filterStockProducts(const QList<ProductModel>& products, const StockReportFilter& filter) {
    const QSet<QString> locations(filter.locationIds.cbegin(), filter.locationIds.cend());
    const QSet<QString> categories(filter.categoryIds.cbegin(), filter.categoryIds.cend());
    QList<ProductModel> out;
    out.reserve(products.size());
    for (const ProductModel& p : products) {
        // No chosen category means no restriction; once one is chosen, products without a category
        // drop out. The brand test below works the same way.
        if (!categories.isEmpty() && !(p.category && p.category->id && categories.contains(*p.category->id))) continue;
        if (!filter.brandId.isEmpty() && !(p.brand && p.brand->id.value_or(QString()) == filter.brandId)) continue;
        // A copy of what the report reads (of the product and of its batches): the whole records would
        // cost more than the rows.
        ProductModel copy;
        // A field that the rows or filters start to read must be added to this copy or to the
        // batch copy below, otherwise it arrives unset and shows as empty or 0.
        copy.id = p.id;
        copy.sku = p.sku;
        copy.name = p.name;
        copy.category = p.category;
        copy.brand = p.brand;
        copy.isVariable = p.isVariable;
        QList<ProductVariationModel> kept;
        double stock = 0;
        if (p.variationLines)
            for (const ProductVariationModel& line : *p.variationLines) {
                // Unlike categories and brand, an empty choice of locations does not mean all of
                // them: no batch passes.
                if (!locations.contains(line.location.value_or(QString()))) continue;
                stock += line.inStock.value_or(0);
                ProductVariationModel batch;
                batch.id = line.id;
                batch.location = line.location;
                batch.inStock = line.inStock;
                batch.subSku = line.subSku;
                batch.purchasePriceExc = line.purchasePriceExc;
                batch.landedCost = line.landedCost;
                batch.salePriceInc = line.salePriceInc;
                batch.variation1 = line.variation1;
                batch.variation2 = line.variation2;
                batch.variation3 = line.variation3;
                kept.append(std::move(batch));
            }
        // Set even when the product came without batches, so the copies hold a list, possibly an
        // empty one.
        copy.variationLines = std::move(kept);
        copy.inStock = stock;
        out.append(std::move(copy));
    }
    return out;
}

// Tab 1 keeps stock above 0 and tab 2 the rest, so a negative or missing stock falls under tab 2.
// Any other tab returns the list unchanged.
QList<ProductModel> stockWiseProducts(const QList<ProductModel>& products, int tab) {
    if (tab != 1 && tab != 2) return products;
    QList<ProductModel> out;
    for (const ProductModel& p : products) {
        const double stock = p.inStock.value_or(0);
        if (tab == 1 ? stock > 0 : stock <= 0) out.append(p);
    }
    return out;
}

// The second and third attributes start on a new line when present, while the separating spaces
// are added regardless. "Size: M" and "Color: Red" give " Size: M ", then "Color: Red" and two
// spaces on the next line; with no attributes, four spaces remain.
QString stockVariationText(const ProductVariationModel& line) {
    const QString a = attributeText(line.variation1);
    QString b = attributeText(line.variation2);
    QString c = attributeText(line.variation3);
    if (!b.isEmpty()) b.prepend(QLatin1Char('\n'));
    if (!c.isEmpty()) c.prepend(QLatin1Char('\n'));
    return QLatin1Char(' ') + a + QLatin1Char(' ') + b + QLatin1Char(' ') + c + QLatin1Char(' ');
}

// Tells the rows apart by the serial number: a batch has text such as "3.1", a product a whole
// number whose text has no dot.
bool isStockBatchRow(const GridRow& row) {
    // "sn" is the second cell of the report's rows.
    return row.cells.size() > 1 && row.cells.at(1).toString().contains(QLatin1Char('.'));
}

// Finds "sn" by key, so it also works with another column order. Batch rows, unknown keys and rows
// too short for the column all give 0, which adds nothing to a sum.
double checkVariationRowAndGetValue(const QList<GridColumn>& columns, const GridRow& row, const QString& key) {
    const int sn = columnIndex(columns, QStringLiteral("sn"));
    if (sn >= 0 && sn < row.cells.size() && row.cells.at(sn).toString().contains(QLatin1Char('.'))) return 0;
    const int c = columnIndex(columns, key);
    if (c < 0 || c >= row.cells.size()) return 0;
    return cellNumber(row.cells.at(c));
}

// The tab is applied to the product's total first and then to each batch. With batches of 5 and 0,
// the total of 5 shows the product and its first batch under tab 1; under tab 2 neither the
// product nor its empty batch appears.
QList<StockReportEntry> stockReportEntries(const QList<ProductModel>& products, int tab, bool showVariations) {
    QList<StockReportEntry> out;
    out.reserve(products.size());
    int n = 0;
    for (qsizetype i = 0; i < products.size(); ++i) {
        const ProductModel& p = products.at(i);
        const double productStock = p.inStock.value_or(0);
        if ((tab == 1 && productStock <= 0) || (tab == 2 && productStock > 0)) continue;
        // The number advances only for products shown, so the serial numbers have no gaps, while
        // the index still points into the full list.
        out.append({.product = i, .number = ++n});
        const qsizetype lines = p.variationLines ? p.variationLines->size() : 0;
        // A single batch of a non-variable product would only repeat the product's row, so it is
        // left out. A variable product shows even a single batch, since that row names the
        // variation.
        if (!showVariations || lines == 0 || (!p.isVariable.value_or(false) && lines < 2)) continue;
        for (qsizetype j = 0; j < lines; ++j) {
            const double stock = p.variationLines->at(j).inStock.value_or(0);
            if ((tab == 1 && stock <= 0) || (tab == 2 && stock > 0)) continue;
            // The batch keeps its place in the product's list, counted from 0. If the tab drops
            // the middle one of three, product 3 shows 3.0 and 3.2.
            out.append({.product = i, .number = n, .batch = j});
        }
    }
    return out;
}

// Resolves the column positions once, so that building many rows does not search the columns by
// key for each cell. The keys must stand in the order of the Key enumerators, which serve as
// indexes into `at`.
StockReportCells::StockReportCells(const QList<GridColumn>& columns) : count(int(columns.size())) {
    const QStringList keys{QStringLiteral("id"),         QStringLiteral("sn"),
                           QStringLiteral("sku"),        QStringLiteral("item"),
                           QStringLiteral("category"),   QStringLiteral("costPerItem"),
                           QStringLiteral("landedCost"), QStringLiteral("qty"),
                           QStringLiteral("intValueP"),  QStringLiteral("landedCostValue"),
                           QStringLiteral("intValueS"),  QStringLiteral("location")};
    for (int k = 0; k < keys.size(); ++k) at[k] = columnIndex(columns, keys.at(k));
}

// Resolves the columns again on every call; a loop over many rows should build one
// StockReportCells and use the other overload.
GridRow stockReportRow(const QList<GridColumn>& columns, const QList<ProductModel>& products,
                       const StockReportEntry& e) {
    return stockReportRow(StockReportCells(columns), products, e);
}

// The entry must have been made from this same product list, since its product and batch are plain
// indexes into it.
GridRow stockReportRow(const StockReportCells& cells, const QList<ProductModel>& products, const StockReportEntry& e) {
    using K = StockReportCells::Key;
    const ProductModel& p = products.at(e.product);
    const QString id = p.id.value_or(QString());
    // A product without an id uses its serial number as the row's id.
    const QString rowId = id.isEmpty() ? QString::number(e.number) : id;
    // Gives the reference below an empty list to bind to, so neither case copies the batches.
    const QList<ProductVariationModel> none;
    const QList<ProductVariationModel>& lines = p.variationLines ? *p.variationLines : none;
    if (e.batch >= 0) {
        const ProductVariationModel& l = lines.at(e.batch);
        const double stock = l.inStock.value_or(0);
        const QString sn = QString::number(e.number) + QLatin1Char('.') + QString::number(e.batch);
        const QList<LocationModel> places =
            SessionState::current() ? SessionState::current()->allLocations.value() : QList<LocationModel>();
        // Product "P7" with number 3 and batch 1 gets the row id "P7#3.1", distinct from the
        // product's row and from its other batches.
        GridRow batch = cells.row(rowId + QLatin1Char('#') + sn);
        // The cell holds the product's id, not the row's, so a batch row opens its product as
        // well.
        cells.set(batch, K::id, id);
        cells.set(batch, K::sn, sn);
        cells.set(batch, K::sku, l.subSku.value_or(QString()));
        cells.set(batch, K::item, stockVariationText(l));
        cells.set(batch, K::category, QString());
        cells.set(batch, K::location, locationNameFromId(places, l.location.value_or(QString())));
        cells.set(batch, K::costPerItem, l.purchasePriceExc.value_or(0));
        cells.set(batch, K::qty, stock);
        cells.set(batch, K::intValueP, l.purchasePriceExc.value_or(0) * stock);
        cells.set(batch, K::intValueS, l.salePriceInc.value_or(0) * stock);
        return batch;
    }
    // Each batch is valued at its own prices: 5 at 10 and 3 at 12 make 86, where the total of 8 at
    // the last price would make 96. Rounding waits until the sums are complete, so errors do not
    // add up.
    double valueP = 0, valueL = 0, valueS = 0;
    for (const ProductVariationModel& l : lines) {
        const double stock = l.inStock.value_or(0);
        valueP += stock * l.purchasePriceExc.value_or(0);
        valueL += stock * l.landedCost.value_or(0);
        valueS += stock * l.salePriceInc.value_or(0);
    }
    // The product's row shows the unit costs of its last batch, or 0 without batches. Its
    // inventory value therefore need not equal stock times cost.
    const ProductVariationModel* last = lines.isEmpty() ? nullptr : &lines.last();
    GridRow row = cells.row(rowId);
    cells.set(row, K::id, id);
    cells.set(row, K::sn, e.number);  // a number (a batch's "3.1" is text)
    cells.set(row, K::sku, p.sku.value_or(QString()));
    cells.set(row, K::item, p.name.value_or(QString()));
    cells.set(row, K::category, p.category ? p.category->name.value_or(QString()) : QString());
    cells.set(row, K::costPerItem, last ? last->purchasePriceExc.value_or(0) : 0.0);
    cells.set(row, K::landedCost, last ? last->landedCost.value_or(0) : 0.0);
    cells.set(row, K::qty, p.inStock.value_or(0));
    cells.set(row, K::intValueP, round2(valueP));
    cells.set(row, K::landedCostValue, round2(valueL));
    cells.set(row, K::intValueS, round2(valueS));
    cells.set(row, K::location, QString());
    return row;
}

// Builds the whole report at once, with the column positions resolved a single time for all rows.
QList<GridRow> stockReportRows(const QList<GridColumn>& columns, const QList<ProductModel>& products, int tab,
                               bool showVariations) {
    const StockReportCells cells(columns);
    QList<GridRow> rows;
    for (const StockReportEntry& e : stockReportEntries(products, tab, showVariations))
        rows.append(stockReportRow(cells, products, e));
    return rows;
}

// The default location and the columns are set before start(), because the first load filters by
// the chosen locations as soon as its products arrive.
void StockReportController::onInit() {
    grid.heldRowCount = [this] { return entries.size(); };
    grid.tableLoading = true;
    setDefaultLocation();
    getTableHead();
    fire(start());
}

// Brands are fetched only after the product load has finished. The guarded pointer is tested after
// the wait because the controller may have been destroyed in the meantime.
QCoro::Task<> StockReportController::start() {
    QPointer<StockReportController> self(this);
    co_await setFiltersBasedData();
    if (!self) co_return;
    co_await getBarndsHandler();
}

// Replaces the whole choice with the session's location. Without a session or a location id the
// choice becomes empty, and the filter then lets no batch through.
void StockReportController::setDefaultLocation() {
    QList<MultiSelectItem> chosen;
    if (const SessionState* s = SessionState::current(); s && s->selectedLocation.value().id) {
        const LocationModel& l = s->selectedLocation.value();
        chosen.append(MultiSelectItem{.key = l.name.value_or(QString()), .value = *l.id});
    }
    selectedLocations.assign(chosen);
}

void StockReportController::getTableHead() {
    grid.tableColumns = stockReportColumns();
}

// Replaces only the products held: the rows stay as they are until applyFilters() runs. A failed
// request changes nothing.
QCoro::Task<> StockReportController::getProducts() {
    QPointer<StockReportController> self(this);
    std::optional<QList<ProductModel>> list = co_await ProductServices::getProducts();
    if (!self || !list) co_return;
    allProducts.assign(std::move(*list));
}

QCoro::Task<> StockReportController::getBarndsHandler() {
    QPointer<StockReportController> self(this);
    std::optional<QList<BrandModel>> list = co_await ProductServices::getBrands();
    if (self && list) brands.assign(std::move(*list));
}

// Returns false when the controller has gone or a later load has taken over. A failed request
// alone does not give false, since the filters are still applied to the products held.
QCoro::Task<bool> StockReportController::setFiltersBasedData() {
    QPointer<StockReportController> self(this);
    // Each load remembers its own number. If a second starts while the first waits, m_load is 2,
    // and the first response finds 1 and is dropped.
    const quint64 load = ++m_load;
    // Outdates any pause still running from a tab change, so that it cannot take the loading mark
    // away while this request is under way.
    ++m_showing;
    grid.tableLoading = true;
    std::optional<QList<ProductModel>> list = co_await ProductServices::getProducts();
    // Only the latest load is applied; a failed one keeps the products held.
    if (!self || load != m_load) co_return false;
    if (list) allProducts.assign(std::move(*list));
    // Runs after a failed request too, because the filter choices may have changed since the last
    // rows were made.
    applyFilters();
    // The grid is built anew over the new rows, also when a tab change ended the mark meanwhile.
    const quint64 shown = ++m_showing;
    grid.tableLoading = true;
    grid.tableLoading = false;
    co_await timing::pause(300);
    if (!self) co_return false;
    if (shown == m_showing) grid.tableLoading = false;
    co_return true;
}

// Starts from allProducts each time, never from the previous result, so widening a filter brings
// products back without another request.
void StockReportController::applyFilters() {
    StockReportFilter filter;
    for (const MultiSelectItem& l : selectedLocations.value()) filter.locationIds << l.value.toString();
    for (const MultiSelectItem& c : selectedCategories.value()) filter.categoryIds << c.value.toString();
    filter.brandId = selectedBrand.value().id.value_or(QString());
    filteredProducts.assign(filterStockProducts(allProducts.value(), filter));
    // Has to follow the assignment above: the entries are indexes into filteredProducts, and old
    // ones could point to other products or past the end.
    getRows();
}

// The products behind the current tab, chosen by the same stock limits as the entries but without
// batch rows.
QList<ProductModel> StockReportController::getStockWiseData() const {
    return stockWiseProducts(filteredProducts.value(), stockTab.value());
}

void StockReportController::getRows() {
    entries.assign(stockReportEntries(filteredProducts.value(), stockTab.value(), showVariations.value()));
}

// Rebuilds the rows from the products held, without a request, and keeps the loading mark for 500
// ms. With two changes 200 ms apart, the first wakes to a newer m_showing and leaves the mark
// alone; the second removes it 700 ms after the first change.
QCoro::Task<> StockReportController::rebuildShown() {
    QPointer<StockReportController> self(this);
    const quint64 shown = ++m_showing;
    grid.tableLoading = true;
    getRows();
    co_await timing::pause(500);
    if (self && shown == m_showing) grid.tableLoading = false;
}

// The tab is stored first because getRows() reads it. A QCoro task runs at once up to its first
// wait, so the entries are already new when this returns.
void StockReportController::changeTab(int tab) {
    stockTab.set(tab);
    fire(rebuildShown());
}

void StockReportController::changeShowVariations(bool on) {
    showVariations.set(on);
    fire(rebuildShown());
}

// A missing panel function stops a debug build at the assertion; a release build does nothing.
void StockReportController::openFilterMenuHandler() {
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

// Clears category and brand and returns to the session's location, then loads the products anew.
// The stock tab and the variations switch keep their settings.
QCoro::Task<> StockReportController::resetHandler() {
    selectedCategories.clear();
    selectedBrand.set(BrandModel{});
    setDefaultLocation();
    co_await setFiltersBasedData();
}

// The business name comes from the session and is left empty without one.
QCoro::Task<> StockReportController::exportToCsv() {
    const SessionState* s = SessionState::current();
    co_await ExportHelper().plutoToExcel(QStringLiteral("Stock Report"), grid.gridState(),
                                         footerTotalFields(grid.tableColumns),
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

QCoro::Task<> StockReportController::exportToPdf() {
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(QStringLiteral("Stock Report"), grid.gridState());
}

// Works from product and batch rows alike, as both carry the product's id in the hidden cell. If
// the column or cell is missing, the page is opened with an empty id.
void StockReportController::openProduct(const GridRow& row) {
    const int id = columnIndex(grid.tableColumns, QStringLiteral("id"));
    const QString product = id >= 0 && id < row.cells.size() ? row.cells.at(id).toString() : QString();
    if (Navigator* nav = Navigator::instance())
        fire(nav->pushNamed(QStringLiteral("/product-detail"),
                            QVariantList{QStringLiteral("/product-detail"), product}));
}

}  // namespace kemora
