/*
 * Keeps the voucher list's grid in step with its page, sort and filters. A change ends in
 * getList(), which stores the query and schedules the load; when the load ends with an answer,
 * applyPage() moves the page left in m_read into vouchers and updates the counts. Closing the form
 * and deleting a voucher take the same path, so the rows are always what the server last gave. The
 * free functions above the class's methods define the columns and turn a voucher into a row, and
 * their keys have to match.
 */
#include "app/modules/purchases/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"

#include "app/data/api/services/landed_cost_voucher_services.h"
#include "app/helpers/list_reload.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/platform/toasts.h"

#include <QPointer>

namespace kemora {

namespace {

const QString kFormRoute = QStringLiteral("/add-landed-cost-voucher");

GridColumn landedCostColumn(const char* key, const char* title, GridColumnKind kind, double minPercent) {
    GridColumn c{.key = QString::fromLatin1(key), .title = QString::fromUtf8(title)};
    c.kind = kind;
    c.minWidth = {minPercent, true};
    c.width = {minPercent, true};
    // Number columns bring their own sum footer and two decimals: 1234.5 shows as "1234.50". A
    // missing value leaves the cell blank, while 0 shows as "0.00".
    if (kind == GridColumnKind::number) {
        c.format = QStringLiteral("#,###.##");
        c.alignment = Qt::AlignCenter;
        c.footer = GridFooter::sum;
        c.formatter = [](const QVariant& value, const GridRow&) {
            return value.isValid() && !value.isNull() ? QString::number(cellNumber(value), 'f', 2) : QString();
        };
    }
    return c;
}

}  // namespace

QList<GridColumn> landedCostVoucherColumns() {
    using K = GridColumnKind;
    // Hidden, but still filled by landedCostVoucherRow(), so a row carries its voucher's id.
    GridColumn id = landedCostColumn("id", "ID", K::text, 0);
    id.hidden = true;
    // Shares of the window that fit all ten columns in a 1366 window beside the action column, with
    // the longer texts (a date and time, a narration, a user's name) wider than the short figures.
    GridColumn sn = landedCostColumn("sn", "S/n", K::text, 4);
    // Made as a text column and turned into a number afterwards, so that it gets neither the sum
    // footer nor the two decimals that landedCostColumn() gives to numbers.
    sn.kind = K::number;
    sn.format = QStringLiteral("#,###");
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    GridColumn date = landedCostColumn("date", "Date", K::text, 13.5);
    // The first column without a figure of its own that is wide enough carries the caption for the
    // sums further right.
    date.footer = GridFooter::text;
    date.footerText = QStringLiteral("Total");
    QList<GridColumn> columns{id,
                              sn,
                              date,
                              landedCostColumn("voucherNo", "Voucher No", K::text, 8.5),
                              landedCostColumn("amountDistributionMethod", "Method", K::text, 7.5),
                              landedCostColumn("narration", "Narration", K::text, 15),
                              landedCostColumn("addedBy", "Added By", K::text, 9.5),
                              landedCostColumn("finalTotal", "Total Amount", K::number, 10),
                              landedCostColumn("totalItems", "Total Items", K::number, 9),
                              landedCostColumn("totalQty", "Total Qty", K::number, 8)};
    // The voucher's identity stays in view while the rest scrolls. Method, Narration and Added By
    // scroll too: frozen, their least widths together would hold the window wider than 768.
    for (GridColumn& c : columns)
        if (c.key == u"id" || c.key == u"sn" || c.key == u"date" || c.key == u"voucherNo") c.frozen = GridFrozen::start;
    // Added after the loop above, so it is not frozen at the start. Its fixed 150 is no share; the
    // other columns' shares add up to 85 before they are scaled.
    GridColumn action = landedCostColumn("action", "•••", K::text, 0);
    action.width = {150, false};
    action.minWidth = {150, false};
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    columns << action;
    // The shares kept, scaled so that the whole grid fits a 1366 window beside the action column.
    fitPercentWidths(columns, 85.5);
    return columns;
}

GridRow landedCostVoucherRow(const QList<GridColumn>& columns, const LandedCostVoucherModel& v, int position) {
    const QString id = v.id.value_or(QString());
    // An empty QVariant, not 0, stands for a missing figure, which is what lets the column's
    // formatter leave the cell blank.
    auto number = [](const std::optional<double>& n) { return n ? QVariant(*n) : QVariant(); };
    // The voucher's id is both the row's id and the hidden cell; position becomes the serial
    // number and is the caller's to work out.
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("date"),
                     v.date ? v.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy h:mm AP")) : QString()},
                    {QStringLiteral("voucherNo"), v.voucherNo.value_or(QString())},
                    {QStringLiteral("amountDistributionMethod"), v.amountDistributionMethod.value_or(QString())},
                    {QStringLiteral("finalTotal"), number(v.finalTotal)},
                    {QStringLiteral("totalItems"), number(v.totalItems)},
                    {QStringLiteral("totalQty"), number(v.totalQty)},
                    {QStringLiteral("narration"), v.narration.value_or(QString())},
                    {QStringLiteral("addedBy"), v.addedBy ? v.addedBy->name.value_or(QString()) : QString()},
                    {QStringLiteral("action"), QString()}});
}

LandedCostVouchersController::LandedCostVouchersController(QObject* parent)
    : Controller(parent),
      list(new ListReload(
          [this] {
              // The query is read when the fetch runs, not when it was scheduled, so it is the
              // last one getList() stored. The answer is left in m_read for applyPage().
              return fetchRecords<LandedCostVoucherModel, LandedCostVouchersController>(
                  [this] { return LandedCostVoucherServices::getVouchers(m_pendingQuery); }, this,
                  &LandedCostVouchersController::m_read);
          },
          kReloadDelayMs, this)) {
    // One loading state feeds two flags, the page's and the grid's, so the two cannot drift apart.
    list->isLoading.subscribe(this, [this] {
        isLoading.set(list->isLoading.value());
        grid.tableLoading.set(list->isLoading.value());
    });
    connect(list, &ListReload::loadEnded, this, [this] {
        // A load that brought no answer changes nothing: the rows and counts on show stay.
        if (list->lastLoadAnswered()) applyPage();
    });
}

void LandedCostVouchersController::onInit() {
    // This only schedules the load, so the columns are set by the next line before rows come in.
    getList();
    getTableHead();
}

void LandedCostVouchersController::getTableHead() {
    grid.tableColumns = landedCostVoucherColumns();
}

void LandedCostVouchersController::getList() {
    m_pendingQuery = getPayLoad();
    list->schedule();
}

bool LandedCostVouchersController::isWaiting() const {
    return list->isWaiting();
}

QueryParams LandedCostVouchersController::getPayLoad() const {
    QueryParams q;
    q.add(QStringLiteral("pageNo"), QString::number(pageNo.value()));
    q.add(QStringLiteral("limit"), QString::number(limit.value()));
    // Sent as key and direction, such as "finalTotal:descending"; with no sort in force the
    // parameter is left out altogether.
    if (gridSort && gridSort->direction != SortDirection::none)
        q.add(QStringLiteral("sort"),
              gridSort->key + QLatin1Char(':') +
                  (gridSort->direction == SortDirection::ascending ? QStringLiteral("ascending")
                                                                   : QStringLiteral("descending")));
    // Each filter becomes key, type title and value joined by colons, and the filters are joined
    // by commas.
    if (!gridFilters.isEmpty()) {
        QStringList parts;
        for (const GridFilter& f : gridFilters)
            parts << f.columnKey + QLatin1Char(':') + filterTypeTitle(f.type) + QLatin1Char(':') + f.value;
        q.add(QStringLiteral("filter"), parts.join(QLatin1Char(',')));
    }
    return q;
}

void LandedCostVouchersController::applyPage() {
    // Nothing waiting means the answer has been applied already or never came.
    if (!m_read) return;
    const PaginationModel& page = list->page.value();
    Page<LandedCostVoucherModel> read = std::move(*m_read);
    // Moving the value out leaves the optional filled, so it is reset by hand; otherwise the check
    // above would let an emptied page through the next time.
    m_read.reset();
    // The page size follows what the server reports, or 25 when it reports none, and goes into the
    // next query.
    limit.set(int(page.perPage.value_or(25)));
    // Has to run while read is whole, since the next line moves its records out.
    setPageCounts(*this, read);
    vouchers.assign(std::move(read.docs));
}

// Both values are set before getList(), which takes its copy of the query at once.
void LandedCostVouchersController::getData(int page, int size) {
    pageNo.set(page);
    limit.set(size);
    getList();
}

// Called with the grid's whole state, and starts at most one load. New filters go first and return
// to page 0; filters just cleared come next; a changed sort alone comes last. The sort is stored
// before the choice, so a load started for the filters carries it too.
void LandedCostVouchersController::gridStateChanged(const QList<GridFilter>& filters,
                                                    const std::optional<GridSort>& sort) {
    // A sort without direction counts as no sort, so going from none to "none" is not taken for a
    // change.
    const std::optional<GridSort> inForce = sort && sort->direction != SortDirection::none ? sort : std::nullopt;
    const bool sortChanged = inForce != gridSort;
    gridSort = inForce;
    gridFilters = filters;
    if (!filters.isEmpty()) hasColumnFilter = true;
    if (!filters.isEmpty() && filters != appliedFilters) {
        appliedFilters = filters;
        pageNo.set(0);
        getList();
    } else if (filters.isEmpty() && hasColumnFilter) {
        // The flag remembers that filters were in force, so a call without filters reloads once
        // after they are cleared and not each time.
        hasColumnFilter = false;
        appliedFilters.clear();
        getList();
    } else if (sortChanged) {
        getList();
    }
}

// An empty id opens a blank form with the edit flag false and no id; otherwise the flag is true
// and the id goes along. The order route, flag, id, callback is the one the detail page uses for
// this form too.
void LandedCostVouchersController::openForm(const QString& id) {
    QPointer<LandedCostVouchersController> self(this);
    const RouteCallback reload = [self] {
        if (self) self->getList();
    };
    documents_kit::document_actions::openRoute(
        kFormRoute,
        QVariantList{kFormRoute, !id.isEmpty(), id.isEmpty() ? QVariant() : QVariant(id), QVariant::fromValue(reload)});
}

void LandedCostVouchersController::deleteHandler(const QString& id) {
    // With no confirm hook set there is no way to ask, so nothing is deleted.
    if (id.isEmpty() || !documents_kit::document_actions::confirm) return;
    documents_kit::document_actions::askToRemove(
        this, QStringLiteral("Are you sure want to delete?"), [this, id] { return deleteNow(id); }, true);
}

// The id is taken by value because the coroutine still needs it after the caller has returned.
QCoro::Task<bool> LandedCostVouchersController::deleteNow(QString id) {
    QPointer<LandedCostVouchersController> self(this);
    const bool deleted = co_await LandedCostVoucherServices::deleteVoucher(id);
    // The controller may have gone during the wait, so the list is reached through self. A failed
    // delete leaves the rows alone and is reported through the returned false.
    if (deleted && self) {
        self->getList();
        snackbarV2(AlertType::success, QStringLiteral("Voucher Has Been Deleted Successfully"));
    }
    co_return deleted;
}

}  // namespace kemora
