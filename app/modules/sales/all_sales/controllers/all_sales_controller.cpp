/*
 * Drives the all-sales grid: paging, filter and sort state become a query, one page of sales is
 * loaded, and each sale becomes a grid row. Paging, filtering, sorting and deleting all end in
 * getSales(), which takes a snapshot of the query and restarts a short timer. The timeout starts
 * load() under a new number, and an answer whose number is no longer current is dropped. Sorting
 * and column filters travel with the query, so a change to them means a reload. The exports work
 * on a copy of the grid's state with the amounts rounded.
 */
#include "app/modules/sales/all_sales/controllers/all_sales_controller.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/services_common.h"
#include "app/data/models/money.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/sales/kit/controllers/sale_cart_parts.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/platform/registry.h"
#include "app/platform/release_off_window.h"
#include "app/platform/timing.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace kemora {

namespace {

// Two fixed decimals without grouping, whatever the session's decimal setting: 1234.5 gives
// "1234.50".
QString saleMoney(double v) {
    return QString::number(v, 'f', 2);
}

// Empty without a session or without a symbol in its currency; amounts then appear bare.
QString saleCurrencySymbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QString()) : QString();
}

}  // namespace

// Used both when the query is built and when gridStateChanged() compares filters. The two must
// share one naming, or the comparison with the filters last sent would not hold.
QString saleFilterTypeTitle(GridFilterType type) {
    return serverFilterTypeTitle(type);
}

// The keys are the contract with allSalesRow(), which supplies a value for each of them. A column
// added or renamed here needs the same change there.
QList<GridColumn> allSalesColumns() {
    using K = GridColumnKind;
    GridColumn id = centredPercentColumn("id", "Id", K::text, 0);
    id.hidden = true;
    id.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridColumn sn = centredPercentColumn("sn", "S/n", K::number, 10);
    sn.format = QStringLiteral("#,###");
    sn.alignment = Qt::AlignCenter;
    sn.frozen = GridFrozen::start;
    GridColumn invoice = centredPercentColumn("invoiceNo", "Invoice No", K::text, 20);
    invoice.frozen = GridFrozen::start;
    GridColumn uid = centredPercentColumn("uId", "UID", K::text, 20);
    uid.hidden = true;
    GridColumn date = centredPercentColumn("saleDate", "Date", K::text, 20);
    date.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridColumn staff = centredPercentColumn("staff", "Staff", K::text, 15);
    staff.hidden = true;
    GridColumn gst = centredPercentColumn("gstType", "GST Type", K::text, 15);
    gst.hidden = true;
    GridColumn bill = centredPercentColumn("taxType", "Bill Type", K::text, 15);
    bill.hidden = true;
    // Of the text kind because the cell holds a phrase from saleBalanceText(), not an amount.
    // exportSnapshot() therefore does not round it.
    GridColumn balance = centredPercentColumn("balance", "Balance", K::text, 20);
    balance.alignment = Qt::AlignRight | Qt::AlignVCenter;
    auto hiddenNumber = [&](const char* key, const char* title, double width) {
        GridColumn c = centredPercentColumn(key, title, K::number, width);
        c.hidden = true;
        return c;
    };
    auto profit = [&](const char* key, const char* title, bool hidden = false) {
        GridColumn c = centredPercentColumn(key, title, K::number, 0);
        // Replaces the width the helper worked out from 0 with the one a default GridColumn has;
        // the minimum of 150 keeps the figures readable.
        c.width = GridColumn().width;
        c.minWidth = {150, false};
        c.hidden = hidden;
        return c;
    };
    GridColumn note = centredPercentColumn("staffNote", "Staff Note", K::text, 20);
    note.minWidth = {30, true};
    note.hidden = true;
    // Carries no data of the sale, its cell being an empty string, so sorting and the column menu
    // are switched off.
    GridColumn action = centredPercentColumn("action", "•••", K::text, 10);
    action.alignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.columnMenu = false;
    return {id,
            sn,
            invoice,
            centredPercentColumn("refNo", "Reference No", K::text, 20),
            uid,
            date,
            centredPercentColumn("customer", "Customer", K::text, 15),
            staff,
            gst,
            bill,
            centredPercentColumn("location", "Location", K::text, 15),
            centredPercentColumn("tags", "Tags", K::text, 20),
            balance,
            centredPercentColumn("taxableAmount", "Taxable Amount", K::number, 25),
            centredPercentColumn("taxAmount", "Tax Amount", K::number, 20),
            hiddenNumber("subTotal", "Sub Total", 20),
            centredPercentColumn("discountAmount", "Discount Amount", K::number, 20),
            hiddenNumber("freightCharges", "Freight Charges", 20),
            hiddenNumber("roundOffAmount", "Round Off", 20),
            centredPercentColumn("totalAmount", "Total Amount", K::number, 20),
            hiddenNumber("saleReturnTotal", "Returned Total Amount", 20),
            profit("qty", "Quantity"),
            profit("totalPurchaseCostInc", "Purchase Cost (Inc)"),
            profit("totalTaxInput", "Input Tax"),
            profit("taxPayable", "Output Tax"),
            profit("totalGrossProfit", "Gross Profit"),
            profit("totalNetProfit", "Net Profit", true),
            note,
            action};
}

// The paid flag alone picks the wording; the amounts are not compared, and a missing flag counts
// as unpaid. With symbol $, a total of 100 and 40 due, the result is "$100.00 Paid" when the flag
// is set and "$40.00 of  $100.00 Due" when not. Missing amounts count as 0.
QString saleBalanceText(const SaleModel& sale, const QString& symbol) {
    const QString total = symbol + saleMoney(sale.finalTotal.value_or(0));
    if (sale.isPaid.value_or(false)) return total + QStringLiteral(" Paid");
    return symbol + saleMoney(sale.dueAmount.value_or(0)) + QStringLiteral(" of  ") + total + QStringLiteral(" Due");
}

// The order is fixed, with the GST type first under its own text. A sale of GST type X that is for
// an order and has 50 returned gives X, ORDER, RETURN; a return total of 0 or none adds no tag.
QStringList saleTags(const SaleModel& sale) {
    QStringList tags;
    if (sale.gstType && !sale.gstType->isEmpty()) tags << *sale.gstType;
    if (sale.isForOrder.value_or(false)) tags << QStringLiteral("ORDER");
    if (sale.isForRepair.value_or(false)) tags << QStringLiteral("REPAIR");
    if (sale.isForProject.value_or(false)) tags << QStringLiteral("PROJECT");
    if (sale.saleReturnTotal.value_or(0) > 0) tags << QStringLiteral("RETURN");
    return tags;
}

GridRow allSalesRow(const QList<GridColumn>& columns, const SaleModel& s, int position, const QString& symbol) {
    const QString id = s.id.value_or(QString());
    // Summed from the lines rather than read from the sale: lines of 2, no quantity and 3 give 5,
    // and a sale without lines gives 0.
    double qty = 0;
    if (s.itemLines)
        for (const sale_model::ItemLine& line : *s.itemLines) qty += line.quantity.value_or(0);
    // Null when the sale carries no profit data; its profit columns then show 0 rather than a
    // blank.
    const sale_model::ProfitData* p = s.profitData.get();
    // Keeps a missing amount apart from a real zero: the cell stays blank, and exportSnapshot()
    // leaves it blank since it does not convert to a number.
    auto optional = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("invoiceNo"), s.invoiceNo.value_or(QString())},
                    {QStringLiteral("refNo"), s.refNo.value_or(QString())},
                    {QStringLiteral("uId"), s.uId.value_or(QString())},
                    {QStringLiteral("saleDate"),
                     s.saleDate ? s.saleDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString()},
                    {QStringLiteral("customer"), s.customer ? s.customer->name.value_or(QString()) : QString()},
                    {QStringLiteral("staff"), s.staff ? s.staff->name.value_or(QString()) : QString()},
                    {QStringLiteral("gstType"), s.gstType.value_or(QString())},
                    {QStringLiteral("taxType"), s.taxType.value_or(QString())},
                    {QStringLiteral("location"), SalesController::getLocationName(s.location.value_or(QString()))},
                    {QStringLiteral("tags"), saleTags(s).join(QLatin1Char(','))},
                    {QStringLiteral("balance"), saleBalanceText(s, symbol)},
                    {QStringLiteral("taxableAmount"), s.taxableValue.value_or(0)},
                    {QStringLiteral("taxAmount"), s.taxValue.value_or(0)},
                    {QStringLiteral("subTotal"), optional(s.subTotal)},
                    {QStringLiteral("discountAmount"), s.discount.value_or(0)},
                    {QStringLiteral("freightCharges"), optional(s.freightCharges)},
                    {QStringLiteral("roundOffAmount"), s.roundOffAmount.value_or(0)},
                    {QStringLiteral("totalAmount"), s.finalTotal.value_or(0)},
                    {QStringLiteral("saleReturnTotal"), optional(s.saleReturnTotal)},
                    {QStringLiteral("qty"), qty},
                    {QStringLiteral("totalPurchaseCostInc"), p ? p->totalPurchaseCostInc.value_or(0) : 0.0},
                    {QStringLiteral("totalTaxInput"), p ? p->totalTaxInput.value_or(0) : 0.0},
                    {QStringLiteral("taxPayable"), p ? p->taxPayable.value_or(0) : 0.0},
                    {QStringLiteral("totalGrossProfit"), p ? p->totalGrossProfit.value_or(0) : 0.0},
                    {QStringLiteral("totalNetProfit"), p ? p->totalNetProfit.value_or(0) : 0.0},
                    {QStringLiteral("staffNote"), s.staffNote.value_or(QString())},
                    {QStringLiteral("action"), QString()}});
}

AllSalesController::AllSalesController(QObject* parent) : Controller(parent), m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // The number goes up when a load starts, not when it is asked for. An earlier load that
        // answers during the delay is therefore still accepted; one that answers after this point
        // is dropped.
        auto task = load(m_pendingQuery, m_pendingLocations, ++m_request);
        // Nobody awaits the task. The coroutine runs on after the task object is gone and checks
        // for itself whether the controller still exists.
        Q_UNUSED(task);
    });
}

void AllSalesController::onInit() {
    QPointer<AllSalesController> self(this);
    // The hook is shared and can outlive this controller, so it holds a guarded pointer and does
    // nothing once the controller is gone.
    sales_kit::salesListChanged = [self] {
        if (self) self->getSales();
    };
    // Columns and location come before the first getSales(): rows are built against these columns,
    // and getSales() reads the selected locations at once.
    stateManager.tableColumns = allSalesColumns();
    selectCurrentLocation();
    getSales();
}

QStringList AllSalesController::getPermissions() const {
    return {QStringLiteral("View All Sales"), QStringLiteral("View Own Sales")};
}

// Replaces the whole selection with one item, the location's name as key and its id as value.
// Without a session both are empty, and so is the location text sent.
void AllSalesController::selectCurrentLocation() {
    const SessionState* s = SessionState::current();
    const LocationModel here = s ? s->selectedLocation.value() : LocationModel();
    MultiSelectItem item;
    item.key = here.name.value_or(QString());
    item.value = here.id.value_or(QString());
    selectedLocations.assign({item});
}

// Collects everything the list request needs except the locations, which getSales() joins and
// passes separately. An empty type or "All" is left out, so the request then carries no type at
// all.
QueryParams AllSalesController::getPayLoad() {
    QueryParams q;
    q.add(QStringLiteral("pageNo"), pageNo.value()).add(QStringLiteral("limit"), limit.value());
    const QString type = salesType.value();
    if (!type.isEmpty() && type != QLatin1String("All")) q.add(QStringLiteral("type"), type);
    if (showProfit.value()) q.add(QStringLiteral("profitReport"), QStringLiteral("true"));
    q.addIfSet(QStringLiteral("search"), searchController.text.value())
        .addIfSet(QStringLiteral("customer"), customerController.text.value())
        .addIfSet(QStringLiteral("payment"), paymentController.text.value())
        .addIfSet(QStringLiteral("from"), fromDateController.text.value())
        .addIfSet(QStringLiteral("to"), toDateController.text.value())
        .addIfSet(QStringLiteral("staff"), staffController.text.value())
        .addIfSet(QStringLiteral("addedBy"), addedByController.text.value());
    // Joins the values, not the keys, with commas: items with the values a and b give "a,b".
    auto joined = [](const RxList<MultiSelectItem>& list) {
        QStringList values;
        for (const MultiSelectItem& item : list) values << item.value.toVariant().toString();
        return values.join(QLatin1Char(','));
    };
    if (!selectedCategories.isEmpty()) q.add(QStringLiteral("category"), joined(selectedCategories));
    if (!selectedPaymentAccounts.isEmpty()) q.add(QStringLiteral("paymentAccount"), joined(selectedPaymentAccounts));
    const FilterMaps sent = addGridQuery(q, gridSort, gridFilters, &saleFilterTypeTitle);
    // Remembers what was sent so that gridStateChanged() can tell whether new grid filters differ
    // from it. Without column filters the earlier record stays.
    if (!gridFilters.isEmpty()) lastColumnFilters = sent;
    return q;
}

// The query and locations are fixed now, not when the timer fires. Starting a running timer
// restarts it, so three calls within the delay make one load with the state of the third.
void AllSalesController::getSales() {
    m_pendingQuery = getPayLoad();
    QStringList locations;
    for (const MultiSelectItem& item : selectedLocations) locations << item.value.toVariant().toString();
    m_pendingLocations = locations.join(QLatin1Char(','));
    m_timer->start(timing::scaled(kReloadDelayMs));
}

// True only during the delay before a load; once the load runs, isLoading tells.
bool AllSalesController::isWaiting() const {
    return m_timer->isActive();
}

// The arguments are taken by value because the coroutine outlives the call that started it, and a
// later getSales() may overwrite the pending members meanwhile.
QCoro::Task<> AllSalesController::load(QueryParams query, QString locations, quint64 number) {
    QPointer<AllSalesController> self(this);
    setLoading(true);
    auto call = PosServices::getSales(std::move(locations), std::move(query));
    // The records are read off the window thread, which frees the answer's JSON too; a newer
    // load asked for meanwhile wins.
    std::optional<RecordPage<SaleModel>> answer = co_await std::move(call);
    // Members may be touched again only after both checks. A superseded load, say number 3 when
    // m_request is already 4, leaves without clearing the loading state, since that now belongs to
    // load 4.
    if (!self || number != m_request) co_return;
    // Without an answer the page and counts shown before stay, and only the loading state is
    // cleared.
    if (answer) {
        // The page size the server reports replaces the one asked for, with 25 when it reports
        // none.
        const int perPage = answer->fields.perPage ? int(*answer->fields.perPage) : 25;
        Page<SaleModel> page = std::move(answer->page);
        // Symbol, limit and counts are set before the sales, so whoever reacts to the new list
        // already finds the values that belong to it.
        m_symbol = saleCurrencySymbol();
        limit.set(perPage);
        setPageCounts(*this, page);
        // The page shown before (thousands of sales after "All") is freed off the window thread.
        QList<SaleModel> old = sales.value();
        // The copy in old still shares the former list, so this assignment does not free it. A
        // short list is freed at the end of this block instead.
        sales.assign(std::move(page.docs));
        if (old.size() > kReleaseOffWindowFrom) releaseOffWindow(std::move(old));
    }
    setLoading(false);
}

void AllSalesController::setLoading(bool on) {
    isLoading.set(on);
    // The grid steps aside for the load, as a purchase list's does: the new page's rows are made and
    // its cells laid out while it is hidden, and it comes back in a turn of its own.
    stateManager.tableLoading.set(on);
}

// Pages count from 0, as the resets to the first page elsewhere show.
void AllSalesController::getData(int page, int size) {
    pageNo.set(page);
    limit.set(size);
    getSales();
}

GridRow AllSalesController::rowOf(const SaleModel& sale, int position) const {
    return allSalesRow(stateManager.tableColumns, sale, position, m_symbol);
}

QList<GridRow> AllSalesController::pageRows() const {
    QList<GridRow> rows;
    rows.reserve(sales.size());
    // S/n is the place within the loaded page, starting at 1 whatever pageNo is.
    for (qsizetype i = 0; i < sales.size(); ++i) rows.append(rowOf(sales.at(i), int(i) + 1));
    return rows;
}

void AllSalesController::gridStateChanged(const QList<GridFilter>& filters, const std::optional<GridSort>& sort) {
    const std::optional<GridSort> shown = sortInForce(sort);
    // Compared before gridSort is overwritten. Sort and filters must then be stored before
    // getSales(), because getPayLoad() reads them.
    const bool sortChanged = shown != gridSort;
    gridSort = shown;
    gridFilters = filters;
    const GridReload reload = columnFilterReload(filters, saleFilterTypeTitle, lastColumnFilters, hadColumnFilter);
    // A page number from the former filters may not exist in the new result. A change of sorting
    // alone keeps the page.
    if (reload == GridReload::firstPage) pageNo.set(0);
    if (reload != GridReload::none || sortChanged) getSales();
}

// Permission is asked for switching off as well as on, but not when nothing changes. While the
// value is on, getPayLoad() adds profitReport to the query.
void AllSalesController::setShowProfit(bool on) {
    if (on == showProfit.value()) return;
    if (!documents_kit::document_actions::permitted(QStringLiteral("View Sales Profit"))) {
        showProfit.refresh();  // the switch goes back to the state in force
        return;
    }
    showProfit.set(on);
}

void AllSalesController::openFilterMenuHandler() {
    // The callback comes from AllSalesBinding::build(). A debug build stops here when it is not
    // set; where asserts are compiled out, the call does nothing.
    Q_ASSERT(openFilterMenu);
    if (openFilterMenu) openFilterMenu(this);
}

void AllSalesController::filterHandler(bool reset) {
    // Applying and resetting both start again at the first page, since the old page number belongs
    // to another result.
    pageNo.set(0);
    if (reset) {
        for (TextController* t : {&paymentController, &searchController, &customerInputController, &customerController,
                                  &staffInputController, &addedByInputController, &staffController, &addedByController,
                                  &fromDateController, &toDateController})
            t->clear();
        // A reset goes back to the "Sales" type and the session's location rather than to empty
        // values. The grid's own column filters, its sorting and the page size are left as they
        // are.
        salesType.set(QStringLiteral("Sales"));
        selectCurrentLocation();
        selectedCategories.clear();
        selectedPaymentAccounts.clear();
    }
    getSales();
}

// Searches the loaded page only and returns null when the id is not on it. The pointer leads into
// the list itself, so it must not be kept across a reload.
const SaleModel* AllSalesController::saleOf(const QString& id) const {
    for (const SaleModel& s : sales)
        if (s.id.value_or(QString()) == id) return &s;
    return nullptr;
}

void AllSalesController::openSale(const QString& id) {
    if (id.isEmpty()) return;
    documents_kit::document_actions::openRoute(QStringLiteral("/sale-detail"), QVariantList{id});
}

void AllSalesController::deleteSaleHandler(const SaleModel& sale) {
    if (!documents_kit::document_actions::permitted(QStringLiteral("Delete Sales"))) return;
    // Copied out because the removal runs from a callback, when a reload may already have replaced
    // the list the reference came from.
    const QString id = sale.id.value_or(QString());
    documents_kit::document_actions::guardAndAskToRemove(
        this, [this, id] { return deleteNow(id); }, false);
}

QCoro::Task<bool> AllSalesController::deleteNow(QString id) {
    QPointer<AllSalesController> self(this);
    const bool deleted = co_await PosServices::deleteSale(id);
    if (deleted) {
        Registry& r = Registry::instance();
        // The kit's controller is told only if it already exists, and even when this controller
        // has gone during the wait; just the reload needs self.
        if (r.isBuilt<SalesController>()) r.find<SalesController>()->forgetSale(id);
        if (self) self->getSales();
    }
    co_return deleted;
}

GridSnapshot AllSalesController::exportSnapshot() const {
    GridSnapshot live = stateManager.gridState();
    // A grid without rows and without filters gets them from the loaded page. When filters are
    // set, an empty grid stays empty in the export too, as it may be their result.
    if (live.rows.isEmpty() && live.filters.isEmpty() && !sales.isEmpty()) live.rows = pageRows();
    // Amounts leave at the document's decimals: a sum the server kept as 942.8199999999999 is 942.82.
    const SessionState* s = SessionState::current();
    // Kept within 0 to 9 places, with 2 when there is no session.
    const int places = s ? std::clamp(s->decimal.value(), 0, 9) : 2;
    for (const GridSnapshotColumn& column : live.columns) {
        // source is the column's index in a row's cells, so a negative one has no cell to round.
        // S/n is a counter, not an amount.
        if (column.column.kind != GridColumnKind::number || column.column.key == QLatin1String("sn") ||
            column.source < 0)
            continue;
        for (GridRow& row : live.rows) {
            if (column.source >= row.cells.size()) continue;
            QVariant& cell = row.cells[column.source];
            bool number = false;
            const double value = cell.toDouble(&number);
            if (number && cell.typeId() != QMetaType::QString) cell = money::rounded(value, places);
        }
    }
    return live;
}

QCoro::Task<> AllSalesController::exportToCsv() {
    const SessionState* s = SessionState::current();
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    // The snapshot is taken before the wait, so later changes to the grid do not reach the export.
    // The temporary helper lives until the whole awaited expression is done.
    co_await ExportHelper().plutoToExcel(QStringLiteral("All Sales"), exportSnapshot(), {}, business);
}

QCoro::Task<> AllSalesController::exportToPdf() {
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(QStringLiteral("All Sales"), exportSnapshot());
}

}  // namespace kemora
