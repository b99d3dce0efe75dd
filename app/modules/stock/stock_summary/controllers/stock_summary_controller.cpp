/*
 * Loads the stock movements of the current location, narrowed by dates and product, and shapes
 * them into grid columns and rows. The filter fields feed getPayLoad, getReports sends that query
 * and stores the reply in stockSummaries, and stockSummaryRow turns a record into cells. Columns
 * and cells meet only through their string keys, so a key changed in one place must change in the
 * others. The exports work from the grid's current state.
 */
#include "app/modules/stock/stock_summary/controllers/stock_summary_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/export/export_helper.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

GridColumn numberColumn(const char* key, const char* title, GridWidth least) {
    GridColumn c{.key = QString::fromLatin1(key), .title = QString::fromLatin1(title)};
    c.kind = GridColumnKind::number;
    c.format = QStringLiteral("#,###.##");
    c.width = c.minWidth = least;
    return c;
}

GridColumn textColumn(const char* key, const char* title, GridWidth width) {
    GridColumn c{.key = QString::fromLatin1(key), .title = QString::fromLatin1(title)};
    c.width = c.minWidth = width;
    return c;
}

}  // namespace

QList<GridColumn> stockSummaryColumns() {
    GridColumn sku = textColumn("sku", "SKU", {15, true});
    sku.frozen = GridFrozen::start;
    QList<GridColumn> out{sku, textColumn("item", "Item", {40, true})};
    // Only the first pair spells out its type; the list takes its element type from it, and the
    // bare braces after it convert to the same pair of C strings. Removing that first std::pair
    // would stop the loop compiling.
    for (const auto& [key, title] : {std::pair{"opQty", "Op. Oty"},
                                     {"qtyIn", "Total Qty in"},
                                     {"qtyOut", "Total Qty out"},
                                     {"clQty", "Final Cl. Qty"}})
        out << numberColumn(key, title, {130, false});
    for (const auto& [key, title] : {std::pair{"purchaseIn", "Purchase In"},
                                     {"purchaseOut", "Purchase Out"},
                                     {"saleIn", "Sale In"},
                                     {"saleOut", "Sale Out"},
                                     {"sjIn", "SJ In"},
                                     {"sjOut", "SJ Out"}})
        out << numberColumn(key, title, {120, false});
    return out;
}

// Holds the same twelve keys as the large layout, so stockSummaryRow serves both; the closing
// quantity moves to the end and the widths differ.
QList<GridColumn> stockSummaryMobileColumns() {
    GridColumn sku = textColumn("sku", "SKU", {18, true});
    sku.frozen = GridFrozen::start;
    QList<GridColumn> out{sku, textColumn("item", "Item", {40, true})};
    for (const auto& [key, title] : {std::pair{"opQty", "Op. Oty"},
                                     {"qtyIn", "Total Qty in"},
                                     {"qtyOut", "Total Qty out"},
                                     {"purchaseIn", "Purchase In"},
                                     {"purchaseOut", "Purchase Out"},
                                     {"saleIn", "Sale In"},
                                     {"saleOut", "Sale Out"},
                                     {"sjIn", "SJ In"},
                                     {"sjOut", "SJ Out"},
                                     {"clQty", "Final Cl. Qty"}})
        out << numberColumn(key, title, {25, true});
    return out;
}

// The position is part of the row id, so records with the same id or none still get distinct rows:
// "p7" at index 3 gives "p7#3", a record without an id at index 4 gives "#4".
GridRow stockSummaryRow(const QList<GridColumn>& columns, const StockSummaryModel& r, qsizetype index) {
    // A missing figure becomes an empty cell and not 0, which keeps it apart from a real zero.
    const auto n = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    return makeRow(columns, r.id.value_or(QString()) + QLatin1Char('#') + QString::number(index),
                   {{QStringLiteral("sku"), r.sku.value_or(QString())},
                    {QStringLiteral("item"), r.name.value_or(QString())},
                    {QStringLiteral("opQty"), n(r.openingStock)},
                    {QStringLiteral("qtyIn"), n(r.quantityIn)},
                    {QStringLiteral("qtyOut"), n(r.quantityOut)},
                    {QStringLiteral("clQty"), n(r.closingStock)},
                    {QStringLiteral("purchaseIn"), n(r.purchaseIn)},
                    {QStringLiteral("purchaseOut"), n(r.purchaseOut)},
                    {QStringLiteral("saleIn"), n(r.saleIn)},
                    {QStringLiteral("saleOut"), n(r.saleOut)},
                    {QStringLiteral("sjIn"), n(r.journalIn)},
                    {QStringLiteral("sjOut"), n(r.journalOut)}});
}

// Prepares the grid only; no load starts here. The row count is a function, so it follows the list
// after each load.
void StockSummaryController::onInit() {
    grid.heldRowCount = [this] { return stockSummaries.size(); };
    getTableHead();
}

void StockSummaryController::getTableHead() {
    grid.tableColumns = stockSummaryColumns();
}

QList<GridColumn> StockSummaryController::getTableHeadMobile() {
    mobileTableColumns = stockSummaryMobileColumns();
    return mobileTableColumns;
}

// The two helpers differ: getTableHead assigns the grid's columns itself, while getTableHeadMobile
// returns a list that still has to be assigned.
void StockSummaryController::useColumns(bool small) {
    if (small)
        grid.tableColumns = getTableHeadMobile();
    else
        getTableHead();
}

// Location is always sent; an empty date or an unselected product is left out of the query
// altogether. With only the start date filled, the query holds just "location" and "from".
QueryParams StockSummaryController::getPayLoad() const {
    QueryParams q;
    q.add(QStringLiteral("location"), SessionAccess::currentLocationId());
    if (!fromDateController.text().isEmpty()) q.add(QStringLiteral("from"), fromDateController.text());
    if (!toDateController.text().isEmpty()) q.add(QStringLiteral("to"), toDateController.text());
    if (selectedProduct().id) q.add(QStringLiteral("product"), *selectedProduct().id);
    return q;
}

QCoro::Task<> StockSummaryController::getReports() {
    QPointer<StockSummaryController> self(this);
    const quint64 load = ++m_load;
    grid.tableLoading = true;
    std::optional<QList<StockSummaryModel>> list = co_await ReportsServices::getStockSummaryReports(getPayLoad());
    // Only the latest load may touch the state. If load 2 starts while load 1 is waiting, m_load
    // is 2, so load 1 returns without changing the rows or the loading mark, and load 2 clears the
    // mark. The pointer is tested first because m_load belongs to the controller.
    if (!self || load != m_load) co_return;
    // A failed load gives no list: the earlier rows stay, and the mark is still cleared below.
    if (list) {
        const QString product = selectedProduct().id.value_or(QString());
        // With a product selected, records of other products are dropped here whatever the reply
        // held, as are records without an id.
        if (!product.isEmpty())
            list->removeIf([&product](const StockSummaryModel& r) { return r.id.value_or(QString()) != product; });
        stockSummaries.assign(std::move(*list));
    }
    grid.tableLoading = false;
}

// Clears the filter but loads nothing; the rows stay until getReports runs again. The blank
// product has no id, so getPayLoad leaves it out.
void StockSummaryController::resetHandler() {
    fromDateController.clear();
    toDateController.clear();
    selectedProduct.set(ProductModel{});
    productSearchController.clear();
    dateLabel.refresh();
}

void StockSummaryController::openFilterMenuHandler() {
    Q_ASSERT(openFilterPanel);
    // Q_ASSERT vanishes from release builds, so the test stays to keep an unset callback from
    // being called.
    if (openFilterPanel) openFilterPanel(this);
}

QCoro::Task<> StockSummaryController::exportToCsv() {
    // There may be no session; the business name is then passed as an empty string.
    const SessionState* s = SessionState::current();
    co_await ExportHelper().plutoToExcel(QStringLiteral("Stock Summary"), grid.gridState(), {},
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

QCoro::Task<> StockSummaryController::exportToPdf() {
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(QStringLiteral("Stock Summary"), grid.gridState());
}

}  // namespace kemora
