/*
 * Fetches the sales of a period and reduces them to the lines of one product, kept as
 * ready-to-show text records. Data moves one way: getReports() fills `sales`, getCategorised()
 * derives categorisedLines and the SKU groups from it, and showPage() cuts out the page with its
 * figures. Each step reads what the one before stored, so the order matters. Paging works on the
 * lines held and sends no request. A row's id is its position in categorisedLines, which is how
 * openSale() finds the way back to the sale.
 */
#include "app/modules/reports/kit/controllers/product_sales_report_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/data/api/services/services_common.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/lookup_helpers.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QHash>
#include <QLocale>
#include <QPointer>
#include <cmath>

namespace kemora {

// Whole numbers take the first branch and get ".0" appended; the rest get the fewest digits that
// still read back as the same double, so 0.1 gives "0.1".
QString shortestNumberText(double value) {
    // The bound keeps the cast inside the range of qint64, beyond which converting a double is
    // undefined. Infinities, NaN and whole numbers from 1e15 up go to the general form below.
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value)) + QStringLiteral(".0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// "N/A" means no session or no location with that id. A location that is found but has no name
// gives an empty text instead.
QString productReportLocation(const QString& locationId) {
    const SessionState* s = SessionState::current();
    if (s)
        for (const LocationModel& l : s->allLocations.value())
            if (l.id && *l.id == locationId) return l.name.value_or(QString());
    return QStringLiteral("N/A");
}

// Absent fields become empty texts or zeros, so a record can be made from an incomplete sale. With
// quantity 3, 100 before tax and 118 with tax, the taxable value is "300.00" and the grand total
// "354.00".
ProductLineRecord saleLineRecord(const SaleModel& sale, const sale_model::ItemLine& line) {
    const auto fixed = [](double v) { return QString::number(v, 'f', 2); };
    const double qty = line.quantity.value_or(0);
    ProductLineRecord r;
    r.id = sale.id.value_or(QString());
    r.itemName = line.product ? line.product->name.value_or(QString()) : QString();
    // This text is also the grouping key. SKU "AB" with sub-SKU "AB-1" gives "AB (AB-1)", so
    // variations of a product stay apart. The brackets are written even when both parts are
    // missing, which puts such lines together under " ()".
    r.sku = (line.product ? line.product->sku.value_or(QString()) : QString()) + QStringLiteral(" (") +
            (line.variationId ? line.variationId->subSku.value_or(QString()) : QString()) + QLatin1Char(')');
    r.customer = sale.customer ? sale.customer->name.value_or(QString()) : QString();
    r.invoiceNo = sale.invoiceNo.value_or(QString());
    r.location = productReportLocation(sale.location.value_or(QString()));
    // The C locale keeps AM and PM the same on every system, as in "05-03-2026 2:07 PM".
    r.date = sale.saleDate ? QLocale::c().toString(sale.saleDate->toLocalTime(), QStringLiteral("dd-MM-yyyy h:mm AP"))
                           : QString();
    // Not rounded to two decimals like the amounts, so a quantity of 0.125 survives being read
    // back for the group sums.
    r.qty = shortestNumberText(qty);
    r.unitPrice = fixed(line.unitPrice.value_or(0));
    r.unitMrp = fixed(line.unitMrp.value_or(0));
    // The product is rounded, not its factors: 3 × 33.333 gives "100.00", where 3 × 33.33 would
    // give "99.99".
    r.taxableValue = fixed(qty * line.unitPriceExcTax.value_or(0));
    r.tax = fixed(line.itemTax.value_or(0));
    r.grandTotal = fixed(qty * line.unitPriceIncTax.value_or(0));
    return r;
}

// One pass over the records. Quantities 2 of A, 1 of B and 3 of A give two groups, A with 5 and
// then B with 1.
QList<ProductLineGroup> groupProductLines(const QList<ProductLineRecord>& records) {
    QList<ProductLineGroup> groups;
    // Holds positions in `groups` and not pointers, because appending may move the elements.
    QHash<QString, qsizetype> at;
    for (const ProductLineRecord& r : records) {
        auto it = at.constFind(r.sku);
        if (it == at.cend()) {
            // The size is read before the append, so it is the position the new group is about to
            // take.
            it = at.insert(r.sku, groups.size());
            groups.append(ProductLineGroup{.sku = r.sku});
        }
        ProductLineGroup& g = groups[*it];
        g.itemName = r.itemName;
        g.qty += r.qty.toDouble();
        // Adds the amounts as already rounded in the records, so a group's total agrees with the
        // lines listed.
        g.grandTotal += r.grandTotal.toDouble();
    }
    return groups;
}

// Starts from a common column and then adjusts the exceptions. The adjustments must come before
// the list is built, since the list holds copies.
QList<GridColumn> productLineColumns(bool purchase) {
    using K = GridColumnKind;
    const auto col = [](const char* key, const char* title, K kind, double width) {
        GridColumn c{.key = QString::fromLatin1(key), .title = QString::fromLatin1(title)};
        c.kind = kind;
        c.width = c.minWidth = {width, true};
        c.titleAlignment = Qt::AlignCenter;
        // A number column is summed and right-aligned unless changed afterwards, so a new one that
        // must not be totalled needs its footer reset.
        if (kind == K::number) {
            c.format = QStringLiteral("#,###.##");
            c.footer = GridFooter::sum;
            c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        return c;
    };
    GridColumn sn = col("sn", "S/n", K::number, 10);
    // Row numbers are numeric for the format's sake, but their sum would mean nothing.
    sn.format = QStringLiteral("#,###");
    sn.footer = GridFooter::none;
    GridColumn item = col("item", "Item", K::text, 35);
    item.footer = GridFooter::text;
    item.footerText = QStringLiteral("Total");
    for (GridColumn* c : {&sn, &item}) {
        c->frozen = GridFrozen::start;
        c->alignment = Qt::AlignCenter;
    }
    GridColumn invoice = col("invoiceNo", "Invoice No", K::text, 15);
    invoice.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridColumn qty = col("qty", "Qty", K::number, 15);
    qty.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridColumn total = col("total", "Total", K::number, 20);
    total.footerColor = 0xFF3BCF88;
    const Qt::Alignment totalAt = purchase ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter);
    total.alignment = totalAt;
    // Drawn green by the views (paintProductLineTotals).
    // A price a unit adds up to nothing: MRP and Price have no total.
    GridColumn mrp = col("mrp", "MRP", K::number, 20), price = col("price", "Price", K::number, 20);
    mrp.footer = price.footer = GridFooter::none;
    QList<GridColumn> out{sn,
                          item,
                          invoice,
                          col("sku", "SKU", K::text, 15),
                          col("location", "Location", K::text, purchase ? 15 : 20),
                          col("customer", "Customer", K::text, 30),
                          col("date", "Date", K::text, 30),
                          qty,
                          mrp,
                          price,
                          col("taxable", "Taxable", K::number, 20),
                          col("tax", "Tax", K::number, 20),
                          total};
    return out;
}

// `index` must be the position in the whole list and not on the page, because openSale() looks the
// row's id up in categorisedLines. The first line of a page starting at 50 has id "50" and S/n 51.
GridRow productLineRow(const QList<GridColumn>& columns, const ProductLineRecord& r, qsizetype index) {
    const auto number = [](const QString& text) { return QVariant(text.toDouble()); };
    return makeRow(columns, QString::number(index),
                   {{QStringLiteral("sn"), double(index + 1)},
                    {QStringLiteral("item"), r.itemName},
                    {QStringLiteral("invoiceNo"), r.invoiceNo},
                    {QStringLiteral("sku"), r.sku},
                    {QStringLiteral("customer"), r.customer},
                    {QStringLiteral("location"), r.location},
                    {QStringLiteral("date"), r.date},
                    {QStringLiteral("qty"), number(r.qty)},
                    {QStringLiteral("mrp"), number(r.unitMrp)},
                    {QStringLiteral("price"), number(r.unitPrice)},
                    {QStringLiteral("taxable"), number(r.taxableValue)},
                    {QStringLiteral("tax"), number(r.tax)},
                    {QStringLiteral("total"), number(r.grandTotal)}});
}

void ProductSalesReportController::onInit() {
    getTableHead();
}

void ProductSalesReportController::getTableHead() {
    grid.tableColumns = productLineColumns(false);
}

QueryParams ProductSalesReportController::getPayLoad() const {
    QueryParams q;
    q.add(QStringLiteral("pageNo"), qint64(pageNo()));
    q.add(QStringLiteral("limit"), qint64(limit()));
    const GridSnapshot state = grid.gridState();
    addGridQuery(q, state.sort, state.filters, serverFilterTypeTitle);
    return q;
}

QCoro::Task<> ProductSalesReportController::getReports() {
    // Leaves before a new load is counted, so the loading flag and a load already under way are
    // not disturbed.
    if (fromDateController.text().isEmpty() || toDateController.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select date"));
        co_return;
    }
    QPointer<ProductSalesReportController> self(this);
    // Numbers this load; the answer is applied if the number is still the latest when it arrives.
    const quint64 load = ++m_load;
    SalesReportQuery query;
    query.from = fromDateController.text();
    query.to = toDateController.text();
    query.productId = selectedProduct().id.value_or(QString());
    query.reportKeys = getPayLoad();
    isLoading = true;
    std::optional<QList<SaleModel>> list = co_await ReportsServices::getSalesReports(std::move(query));
    // `self` is tested first, as m_load may not be read once the controller is gone. A superseded
    // load leaves isLoading on, for the newer one to switch off.
    if (!self || load != m_load) co_return;
    // An empty list is a valid answer and empties the report; no list at all is a failure and
    // changes nothing but the flag.
    if (list) {
        sales.clear();
        for (SaleModel& s : *list)
            if (!s.isSaleReturn.value_or(false)) sales.append(std::move(s));
        getCategorised();
        showPage();
    }
    isLoading = false;
}

// Low values are raised here (page -1 to 0, size 0 to 1); a page past the end is brought back by
// showPage().
void ProductSalesReportController::getData(int page, int pageLimit) {
    pageNo = std::max(0, page);
    limit = std::max(1, pageLimit);
    showPage();
}

// A line without a product, or whose product has no id, counts as having an empty id, and so
// matches just when no product is selected.
void ProductSalesReportController::getCategorised() {
    const QString product = selectedProduct().id.value_or(QString());
    QList<ProductLineRecord> records;
    for (const SaleModel& s : sales)
        for (const sale_model::ItemLine& line : s.itemLines.value_or(QList<sale_model::ItemLine>())) {
            const QString id = line.product ? line.product->id.value_or(QString()) : QString();
            if (id == product) records.append(saleLineRecord(s, line));
        }
    categorisedLines.assign(std::move(records));
    getGruped();
}

void ProductSalesReportController::getGruped() {
    groupedItems.set(groupProductLines(categorisedLines.value()));
}

// With 53 lines and a size of 25 there are (53 + 24) / 25 = 3 pages; page 2 covers positions 50 up
// to 53, shown as 51 to 53.
void ProductSalesReportController::showPage() {
    const qint64 count = categorisedLines.size(), size = std::max(1, limit());
    const qint64 pages = (count + size - 1) / size;
    // A shorter list can leave the page past the end: page 2 with 30 lines left falls back to page
    // 1, and an empty list to page 0.
    if (pageNo() >= pages) pageNo = int(std::max<qint64>(0, pages - 1));
    const qint64 first = qint64(pageNo()) * size;
    const qint64 last = std::min(count, first + size);
    // Set ahead of pageLines, so that whatever reacts to the new lines already finds their offset.
    pageFirst = first;
    pageLines.assign(categorisedLines.value().mid(first, last - first));
    // With no lines the range reads 0 to 0 rather than 1 to 0.
    pageFrom = count ? first + 1 : 0;
    pageTo = last;
    totalDocs = count;
    totalPages = pages;
}

// The panel is supplied from outside. A missing one stops a debug build at the assertion, and a
// release build does nothing.
void ProductSalesReportController::openFilterMenuHandler() {
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

QCoro::Task<> ProductSalesReportController::resetHandler() {
    productController.clear();
    fromDateController.clear();
    toDateController.clear();
    selectedProduct.set(ProductModel{});
    co_await getReports();
}

QString ProductSalesReportController::exportTitle() const {
    return productController.text() + QStringLiteral(" Sale Report");
}

QCoro::Task<> ProductSalesReportController::exportToCsv() {
    const SessionState* s = SessionState::current();
    co_await ExportHelper().plutoToExcel(exportTitle(), grid.gridState(), footerTotalFields(grid.tableColumns),
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

QCoro::Task<> ProductSalesReportController::exportToPdf() {
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(exportTitle(), grid.gridState());
}

void ProductSalesReportController::openSale(const GridRow& row) {
    const qsizetype index = row.id.toLongLong();
    // The row may come from an earlier, longer list, so its position is checked before use.
    if (index < 0 || index >= categorisedLines.size()) return;
    const QString id = categorisedLines.at(index).id;
    for (const SaleModel& s : sales)
        if (s.id.value_or(QString()) == id) {
            if (Navigator* nav = Navigator::instance())
                fire(nav->pushNamed(QStringLiteral("/sale-detail"), QVariantList{id}));
            return;
        }
}

}  // namespace kemora
