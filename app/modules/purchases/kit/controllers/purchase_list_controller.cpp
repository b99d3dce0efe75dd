/*
 * Loads, shows and exports one page of purchase-side documents. Paging, the filter panel and the
 * grid's sort and column filters lead to getList(), which fixes the query in m_pendingQuery and
 * schedules the ListReload. The fetch leaves its answer in m_read, and loadEnded runs applyPage(),
 * which moves the documents into records. Rows, totals and exports read records, with the columns
 * getTableHead() stored in stateManager. The free functions at the top build the columns, cells
 * and texts.
 */
#include "app/modules/purchases/kit/controllers/purchase_list_controller.h"

#include <QTimer>
#include "app/data/api/services/purchase_services.h"
#include "app/data/api/services/services_common.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/list_reload.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/release_off_window.h"
#include "app/session/session_state.h"

namespace kemora {

namespace {

// Fixed notation without digit grouping: 1234.5 gives "1234.50".
QString purchaseListMoney(double v) {
    return QString::number(v, 'f', 2);
}

// An absent amount gives a blank cell instead of "0.00", so a missing value can be told from a
// real zero.
QString purchaseListTwoDecimals(const QVariant& value, const GridRow&) {
    return value.isValid() && !value.isNull() ? purchaseListMoney(cellNumber(value)) : QString();
}

}  // namespace

GridColumn purchaseListIdColumn() {
    GridColumn id = centredPercentColumn("id", "ID", GridColumnKind::text, 0);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    id.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return id;
}

GridColumn purchaseListSnColumn(double share) {
    GridColumn sn = centredPercentColumn("sn", "S/n", GridColumnKind::number, share);
    sn.format = QStringLiteral("#,###");
    sn.alignment = Qt::AlignCenter;
    sn.frozen = GridFrozen::start;
    return sn;
}

GridColumn purchaseListActionColumn(GridColumnKind kind) {
    GridColumn action = centredPercentColumn("action", "•••", kind, 0);
    // Replaces the zero share given above with a fixed width, so the column does not grow or
    // shrink with the percentage columns.
    action.width = {150, false};
    action.minWidth = {150, false};
    action.alignment = Qt::AlignCenter;
    // purchaseListRow() puts an empty string in this cell, so there is nothing to sort or filter
    // by.
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    return action;
}

QList<GridColumn> expensePurchaseListColumns() {
    using K = GridColumnKind;
    // The columns keep their shares of one another (S/n 10, Date and Supplier 25, the rest 20); they
    // are scaled to 85.5 % of the window so that the whole grid fits a 1366 window beside the
    // 150-pixel action column, and the grid widens them on wider windows.
    auto column = [](const char* key, const char* title, K kind, double share) {
        return centredPercentColumn(key, title, kind, share);
    };
    GridColumn date = column("date", "Date", K::text, 25);
    date.alignment = Qt::AlignCenter;
    date.frozen = GridFrozen::start;
    GridColumn voucher = column("voucherNo", "Voucher No", K::text, 20);
    voucher.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QList<GridColumn> columns{purchaseListIdColumn(),
                              purchaseListSnColumn(10),
                              date,
                              voucher,
                              column("supplier", "Supplier", K::text, 25),
                              column("taxableValue", "Taxable Value", K::number, 20),
                              column("taxValue", "Tax Amount", K::number, 20),
                              column("discount", "Discount Amount", K::number, 20),
                              column("dueAmount", "Due Amount", K::number, 20),
                              column("finalTotal", "Total Amount", K::number, 20),
                              purchaseListActionColumn(K::text)};
    // Must run once all columns are in the list, since the factor depends on their sum. The shares
    // add up to 180, so 85.5 / 180 = 0.475: S/n becomes 4.75 %, Date and Supplier 11.875 %, the
    // others 9.5 %. On a 1366 window that is about 1168 pixels, leaving room for the 150 of the
    // action column.
    fitPercentWidths(columns, 85.5);
    return columns;
}

// Amount columns whose cells show two decimals, centred (the grid's view may colour them).
static void purchaseListTwoDecimalCell(GridColumn& c) {
    c.formatter = purchaseListTwoDecimals;
    c.alignment = Qt::AlignCenter;
}

// Supplies cells for more keys than any single grid needs: freightCharges and roundOffAmount, for
// instance, have no column in expensePurchaseListColumns(). The purchase date is converted to
// local time and shown on a 12-hour clock, so 14:05 reads 2:05 PM; a missing date, voucher or
// supplier gives an empty string.
GridRow purchaseListRow(const QList<GridColumn>& columns, const PurchaseModel& p, int position) {
    const QString id = p.id.value_or(QString());
    // Keeps an unset amount as an invalid QVariant instead of 0; purchaseListTwoDecimals() relies
    // on that to leave the cell blank.
    auto amount = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    return makeRow(
        columns, id,
        {{QStringLiteral("id"), id},
         {QStringLiteral("sn"), position},
         {QStringLiteral("date"),
          p.purchaseDate ? p.purchaseDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy h:mm AP")) : QString()},
         {QStringLiteral("voucherNo"), p.voucherNo.value_or(QString())},
         {QStringLiteral("supplier"), p.supplier ? p.supplier->name.value_or(QString()) : QString()},
         {QStringLiteral("taxableValue"), amount(p.taxableValue)},
         {QStringLiteral("taxValue"), amount(p.taxValue)},
         {QStringLiteral("discount"), amount(p.discount)},
         {QStringLiteral("dueAmount"), amount(p.dueAmount)},
         {QStringLiteral("finalTotal"), amount(p.finalTotal)},
         {QStringLiteral("freightCharges"), amount(p.freightCharges)},
         {QStringLiteral("roundOffAmount"), amount(p.roundOffAmount)},
         {QStringLiteral("action"), QString()}});
}

QString purchaseBalanceText(const PurchaseModel& p, const QString& symbol) {
    const QString total = symbol + purchaseListMoney(p.finalTotal.value_or(0));
    // The isPaid flag decides, not the due amount: a document marked paid shows only its total
    // even if dueAmount is set. An unset flag counts as unpaid, and an unset due amount then reads
    // 0.00.
    if (p.isPaid.value_or(false)) return QLatin1Char(' ') + total;
    return QLatin1Char(' ') + symbol + purchaseListMoney(p.dueAmount.value_or(0)) + QStringLiteral(" of  ") + total;
}

PurchaseListController::PurchaseListController(QString type, QObject* parent)
    : PurchaseListController(std::move(type), &PurchaseServices::getPurchasesV2, &serverFilterTypeTitle, parent) {}

// Members are initialised in declaration order, so list is built before m_read, m_pendingQuery and
// m_filterKind exist. The lambda handed to it may therefore run only for a scheduled load, not
// while ListReload is being constructed.
PurchaseListController::PurchaseListController(QString type, PageFetch fetch, QString (*filterKind)(GridFilterType),
                                               QObject* parent)
    : Controller(parent),
      list(new ListReload(
          [this, fetch = std::move(fetch)] {
              // The query is copied when the load starts, so a getList() made while the request is
              // under way affects only the next load.
              return fetchRecords<PurchaseModel, PurchaseListController>(
                  [fetch, query = m_pendingQuery] { return fetch(query); }, this, &PurchaseListController::m_read);
          },
          kReloadDelayMs, this)),
      m_type(std::move(type)),
      m_filterKind(filterKind) {
    list->isLoading.subscribe(this, [this] {
        // One loading state feeds two observers: the controller's own flag and the grid's
        // tableLoading.
        isLoading.set(list->isLoading.value());
        stateManager.tableLoading.set(list->isLoading.value());
    });
    // Only the latest load reaches the page; a failed one leaves it (and so the rows) as it was.
    connect(list, &ListReload::loadEnded, this, [this] { applyPage(); });
}

// getTableHead() calls the pure virtual listColumns(), which cannot be reached from the base
// constructor, so this setup has to wait until the derived list is fully built.
void PurchaseListController::onInit() {
    getList();
    getTableHead();
}

void PurchaseListController::getList() {
    // The payload is read here, not when the delay ends. Page, size, filters and sort must be set
    // before getList() is called, or the change goes out only with the next call.
    m_pendingQuery = getPayLoad();
    list->schedule();
}

void PurchaseListController::viewClosed() {
    // Judged once the view is gone and the page that took its place is built: a view of the same
    // list opened in its stead keeps the load.
    --m_views;
    // The zero delay lets the current event finish first. If m_views drops from 1 to 0 and a
    // replacement view raises it to 1 again, the check sees 1 and the load survives. Passing this
    // as context discards the call if the controller is destroyed in between. The count works only
    // if each viewOpened() is paired with one viewClosed().
    QTimer::singleShot(0, this, [this] {
        if (m_views == 0) list->cancel();
    });
}

bool PurchaseListController::isWaiting() const {
    return list->isWaiting();
}

// Not a plain getter: it also updates appliedFilters, which gridStateChanged() later compares
// with. Page, limit and type are sent every time, the panel's choices only when they are set.
QueryParams PurchaseListController::getPayLoad() {
    QueryParams q;
    q.add(QStringLiteral("pageNo"), pageNo.value())
        .add(QStringLiteral("limit"), limit.value())
        .add(QStringLiteral("type"), m_type);
    q.addIfSet(QStringLiteral("supplier"), selectedSupplier.value().id.value_or(QString()))
        .addIfSet(QStringLiteral("search"), searchController.text.value())
        .addIfSet(QStringLiteral("from"), fromDateController.text.value())
        .addIfSet(QStringLiteral("to"), toDateController.text.value());
    const FilterMaps sent = addGridQuery(q, gridSort, gridFilters, m_filterKind);
    // An empty filter set is not stored, so after the last filter is removed appliedFilters still
    // holds the previous one.
    if (!gridFilters.isEmpty()) appliedFilters = sent;
    return q;
}

void PurchaseListController::applyPage() {
    // A failed load leaves the page (and so the rows) as it was.
    if (!m_read) return;
    Page<PurchaseModel> page = std::move(*m_read);
    // A moved-from optional still counts as set. Without the reset, the guard above could take the
    // emptied page for a fresh answer.
    m_read.reset();
    const PaginationModel& raw = list->page.value();
    // Adopts the page size the server reports, or 25 when it reports none; the next query sends
    // this value as its limit.
    limit.set(raw.perPage ? int(*raw.perPage) : 25);
    // Called while the page still holds its documents; the assign below moves them out.
    setPageCounts(*this, page);
    // The page shown before (thousands of records after "All") is freed off the window thread.
    QList<PurchaseModel> old = records.value();
    // The old list was taken before this step because QList shares its data: no document is
    // copied, and the previous page stays alive in old instead of being freed inside the assign.
    records.assign(std::move(page.docs));
    if (old.size() > kReleaseOffWindowFrom) releaseOffWindow(std::move(old));
}

// Numbering restarts on every page: the record at index 0 gets S/n 1 whichever page is shown.
QList<GridRow> PurchaseListController::pageRows() const {
    QList<GridRow> rows;
    rows.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) rows.append(rowOf(records.at(i), int(i) + 1));
    return rows;
}

// Uses the stored columns, so getTableHead() must have run before any row is built.
GridRow PurchaseListController::rowOf(const PurchaseModel& p, int position) const {
    return purchaseListRow(stateManager.tableColumns, p, position);
}

void PurchaseListController::getTableHead() {
    QList<GridColumn> columns = listColumns();
    for (GridColumn& c : columns) {
        const QString& key = c.key;
        if (key == QLatin1String("dueAmount") || key == QLatin1String("finalTotal") ||
            key == QLatin1String("roundOffAmount") || key == QLatin1String("freightCharges"))
            purchaseListTwoDecimalCell(c);
        // The date column carries the "Total" label and number columns get a sum. S/n is excluded
        // because adding positions means nothing, and action by key because its kind is chosen by
        // the list and may be number.
        if (key == QLatin1String("date")) {
            c.footer = GridFooter::text;
            c.footerText = QStringLiteral("Total");
        } else if (c.kind == GridColumnKind::number && key != QLatin1String("sn") && key != QLatin1String("action")) {
            c.footer = GridFooter::sum;
        }
    }
    stateManager.tableColumns = columns;
}

void PurchaseListController::getData(int page, int size) {
    pageNo.set(page);
    limit.set(size);
    getList();
}

void PurchaseListController::gridStateChanged(const QList<GridFilter>& filters, const std::optional<GridSort>& sort) {
    const std::optional<GridSort> shown = sortInForce(sort);
    // Compared after sortInForce(), so a grid notification that leaves the effective sort
    // unchanged causes no reload by itself.
    const bool sortChanged = shown != gridSort;
    gridSort = shown;
    gridFilters = filters;
    const GridReload reload = columnFilterReload(filters, m_filterKind, appliedFilters, isFilterApplied);
    // Set before getList() fixes the query. Changed filters can leave fewer pages than the one
    // shown, while a new sort alone keeps the page: sorting on page 3 reloads page 3.
    if (reload == GridReload::firstPage) pageNo.set(0);
    if (reload != GridReload::none || sortChanged) getList();
}

void PurchaseListController::openFilterMenuHandler() {
    // A debug build stops here when the callback was not set; where asserts are disabled, the test
    // below turns the call into a no-op.
    Q_ASSERT(openFilterMenu);
    if (openFilterMenu) openFilterMenu(this);
}

void PurchaseListController::filterHandler() {
    getList();
}

void PurchaseListController::resetHandler() {
    fromDateController.clear();
    toDateController.clear();
    supplierSearchController.clear();
    selectedSupplier.set(AccountModel{});
    selectedSupplier.refresh();
    searchController.clear();
    dateFilterLabel.refresh();
    // Has to come last: the fields are read during this call, and addIfSet() leaves the cleared
    // ones out of the query.
    getList();
}

static double purchaseListSum(const RxList<PurchaseModel>& records, std::optional<double> PurchaseModel::*field) {
    double sum = 0.0;
    for (const PurchaseModel& p : records) sum += (p.*field).value_or(0);
    return sum;
}

double PurchaseListController::grandTotalValue() const {
    return purchaseListSum(records, &PurchaseModel::finalTotal);
}
double PurchaseListController::totalDiscountValue() const {
    return purchaseListSum(records, &PurchaseModel::discount);
}
double PurchaseListController::totalTaxValue() const {
    return purchaseListSum(records, &PurchaseModel::taxValue);
}
double PurchaseListController::totalTaxableValue() const {
    return purchaseListSum(records, &PurchaseModel::taxableValue);
}
double PurchaseListController::totalDueValue() const {
    return purchaseListSum(records, &PurchaseModel::dueAmount);
}

// Follows the same rule for unset amounts as purchaseListSum(); a change to one must be made in
// the other, or the totals disagree.
PurchaseListController::PageTotals PurchaseListController::pageTotals() const {
    PageTotals t;
    for (const PurchaseModel& p : records) {
        t.taxable += p.taxableValue.value_or(0);
        t.tax += p.taxValue.value_or(0);
        t.discount += p.discount.value_or(0);
        t.grand += p.finalTotal.value_or(0);
        t.due += p.dueAmount.value_or(0);
    }
    return t;
}

// The pointer leads into records and dangles once applyPage() replaces the page, so it must not be
// kept across a reload or a co_await. Null means no record on this page has the id.
const PurchaseModel* PurchaseListController::recordOf(const QString& id) const {
    for (const PurchaseModel& p : records)
        if (p.id.value_or(QString()) == id) return &p;
    return nullptr;
}

GridSnapshot PurchaseListController::exportSnapshot() const {
    GridSnapshot live = stateManager.gridState();
    // Rows are built from the page only when the grid has neither rows nor filters. With a filter
    // set, an empty grid is a real result, and the export must stay empty too.
    if (live.rows.isEmpty() && live.filters.isEmpty() && !records.isEmpty()) live.rows = pageRows();
    return live;
}

QCoro::Task<> PurchaseListController::exportToCsv() {
    const SessionState* s = SessionState::current();
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    // Title and snapshot are evaluated before the coroutine suspends, so a reload during the
    // export does not change what is written.
    co_await ExportHelper().plutoToExcel(
        exportTitle(), exportSnapshot(),
        {QStringLiteral("taxableValue"), QStringLiteral("taxValue"), QStringLiteral("discount"),
         QStringLiteral("dueAmount"), QStringLiteral("finalTotal")},
        business);
}

QCoro::Task<> PurchaseListController::exportToPdf() {
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(exportTitle(), exportSnapshot());
}

void PurchaseListController::deleteReturnAfterAsking(const QString& permission, const PurchaseModel& record,
                                                     ReturnDelete send) {
    if (!documents_kit::document_actions::permitted(permission)) return;
    // The record's own id travels, whatever card or row the action came from.
    const QString id = record.id.value_or(QString());
    // The lambda owns copies of the id and of send, because record may refer to an element of
    // records that a reload replaces while the questions are still open.
    documents_kit::document_actions::guardAndAskToRemove(
        this, [this, id, send = std::move(send)] { return sendReturnDelete(id, send); }, true);
}

// Takes its arguments by value so that they live in the coroutine frame: send receives the id by
// reference and may use it until it finishes.
QCoro::Task<bool> PurchaseListController::sendReturnDelete(QString id, ReturnDelete send) {
    QPointer<PurchaseListController> self(this);
    const bool deleted = co_await send(id);
    // The controller may be destroyed during the request, hence the QPointer. A failed delete does
    // not reload, and the result is returned in either case.
    if (deleted && self) self->getList();
    co_return deleted;
}

}  // namespace kemora
