/*
 * Runs the list page of the payment, receipt and journal vouchers, with a VoucherListKind record
 * supplying what differs between them. Filters, sort and paging are gathered into a query by
 * getVouchers, which schedules a load on ListReload; the answer waits in m_read until applyPage
 * moves it into `vouchers`. Grid rows, the total and the export fallback are derived from that one
 * page. A delete passes the permission check, the passcode step and a confirmation before the list
 * reloads. Controllers also enter a shared map by voucher type, so other code can find the open
 * list.
 */
#include "app/modules/vouchers/kit/controllers/voucher_list_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/data/api/services/services_common.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/list_reload.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

namespace {

const QString kNoValue = QStringLiteral("N/A");

// An unset account and an account without a name both give an empty string, so callers test for
// emptiness alone.
QString nameOf(const Box<AccountModel>& account) {
    return account ? account->name.value_or(QString()) : QString();
}

// The width serves as the minimum width too, both as percentages. The title is read as UTF-8
// because the action column's "•••" is not Latin-1.
GridColumn voucherColumn(const char* key, const char* title, GridColumnKind kind, double widthPercent) {
    GridColumn c;
    c.key = QString::fromLatin1(key);
    c.title = QString::fromUtf8(title);
    c.kind = kind;
    c.width = {widthPercent, true};
    c.minWidth = {widthPercent, true};
    c.titleAlignment = Qt::AlignCenter;
    return c;
}

}  // namespace

const VoucherListKind& VoucherListKind::payments() {
    // The trailing numbers are column widths, consumed in order by getTableHead: S/n, Date,
    // Voucher No, Narration, Account, Amount, action. Adding or moving a column means changing
    // this list in step.
    static const VoucherListKind k{QStringLiteral("payment"),
                                   QStringLiteral("Payments"),
                                   QStringLiteral("Add Payment"),
                                   QStringLiteral("/add-payment-voucher"),
                                   {QStringLiteral("View All Vouchers"), QStringLiteral("View All Payment Vouchers"),
                                    QStringLiteral("View All Own Payment Vouchers")},
                                   {QStringLiteral("Delete All Vouchers"), QStringLiteral("Delete Payment Vouchers")},
                                   true,
                                   false,
                                   false,
                                   {5, 10, 10, 15, 25, 10, 15}};
    return k;
}

const VoucherListKind& VoucherListKind::receipts() {
    static const VoucherListKind k{QStringLiteral("receipt"),
                                   QStringLiteral("Receipts"),
                                   QStringLiteral("Add  Receipt"),
                                   QStringLiteral("/add-receipt-voucher"),
                                   {QStringLiteral("View All Vouchers"), QStringLiteral("View All Receipt Vouchers"),
                                    QStringLiteral("View All Own Receipt Vouchers")},
                                   {QStringLiteral("Delete All Vouchers"), QStringLiteral("Delete Receipt Vouchers")},
                                   true,
                                   true,
                                   false,
                                   {5, 10, 10, 15, 25, 10, 15}};
    return k;
}

const VoucherListKind& VoucherListKind::journal() {
    // Six widths instead of seven, as a journal has no Account column: Amount takes the fifth (20)
    // and the action column the sixth (25).
    static const VoucherListKind k{QStringLiteral("journal"),
                                   QStringLiteral("Journal"),
                                   QStringLiteral("Add Journal"),
                                   QStringLiteral("/add-journal"),
                                   {QStringLiteral("View All Vouchers"), QStringLiteral("View All Journals"),
                                    QStringLiteral("View All Own Journals")},
                                   {QStringLiteral("Delete All Vouchers"), QStringLiteral("Delete Journals")},
                                   false,
                                   true,
                                   true,
                                   {10, 25, 20, 25, 20, 25}};
    return k;
}

// Any type other than "payment" and "receipt", the empty one included, falls to the journal.
const VoucherListKind& VoucherListKind::ofType(const QString& type) {
    if (type == QLatin1String("payment")) return payments();
    if (type == QLatin1String("receipt")) return receipts();
    return journal();
}

// A payment with lines Cash to Rent and Cash to Power reads "Cash -> Rent,Power "; a receipt puts
// the receiving account first and uses "<-". The single side is taken from the first line alone. A
// journal or unknown type gives an empty text.
QString voucherAccountText(const VoucherModel& voucher) {
    const QString type = voucher.type.value_or(QString());
    const bool payment = type == QLatin1String("payment");
    if (!payment && type != QLatin1String("receipt")) return {};
    const QList<TransactionModel> lines = voucher.transactionLines.value_or(QList<TransactionModel>{});
    // A payment is paid from one account to many; a receipt comes from many into one.
    QString first = lines.isEmpty() ? QString() : nameOf(payment ? lines.first().from : lines.first().to);
    // Covers both a voucher without lines and a first line whose account has no name. Nameless
    // accounts on the many side are not replaced and leave an empty entry between the commas.
    if (first.isEmpty()) first = kNoValue;
    QStringList others;
    others.reserve(lines.size());
    for (const TransactionModel& line : lines) others.append(nameOf(payment ? line.to : line.from));
    return first + (payment ? QStringLiteral(" -> ") : QStringLiteral(" <- ")) + others.join(QLatin1Char(',')) +
           QLatin1Char(' ');
}

// Two decimals without thousands separators: 1250.5 becomes "1250.50".
QString voucherMoney(double amount) {
    return QString::number(amount, 'f', 2);
}

VoucherListController::VoucherListController(const VoucherListKind& kind, QObject* parent)
    : Controller(parent),
      list(new ListReload(
          [this] {
              // The query is read when the load starts, not when it is scheduled, so getVouchers
              // must fill m_pendingQuery first. The records are left in m_read for applyPage to
              // pick up.
              return fetchRecords<VoucherModel, VoucherListController>(
                  [this] { return MasterServices::getPaymentVouchersV2(m_pendingQuery); }, this,
                  &VoucherListController::m_read);
          },
          kReloadDelayMs, this)),
      m_kind(kind) {
    list->isLoading.subscribe(this, [this] {
        isLoading.set(list->isLoading.value());
        stateManager.tableLoading.set(list->isLoading.value());
    });
    // Only the latest load reaches the page; a failed one leaves it (and so the rows) as it was.
    connect(list, &ListReload::loadEnded, this, [this] { applyPage(); });
    // The columns depend on m_kind, and rowOf builds its cells against them, so they are set up
    // before a load can bring rows.
    getTableHead();
    // A later controller of the same type replaces the earlier entry. Entries hold a QPointer,
    // which turns null when its controller is destroyed, so no removal is needed here.
    live().insert(m_kind.voucherType, this);
}

QHash<QString, QPointer<VoucherListController>>& VoucherListController::live() {
    static QHash<QString, QPointer<VoucherListController>> lists;
    return lists;
}

// The type is normalised through VoucherListKind first, so an unknown one looks up the journal
// list. Null when no such list is alive.
VoucherListController* VoucherListController::ofType(const QString& type) {
    return live().value(VoucherListKind::ofType(type).voucherType);
}

void VoucherListController::onInit() {
    getVouchers();
}

void VoucherListController::getVouchers() {
    // The filters are captured at this moment; edits made afterwards wait for the next call. Calls
    // made before the load starts overwrite one another, and the last query is the one sent.
    m_pendingQuery = getPayLoad();
    list->schedule();
}

bool VoucherListController::isWaiting() const {
    return list->isWaiting();
}

void VoucherListController::cancelPending() {
    list->cancel();
}

// Besides building the query this records the column filters it sends, so it belongs to an actual
// load and is not a plain getter.
QueryParams VoucherListController::getPayLoad() {
    QueryParams q;
    q.add(QStringLiteral("voucherType"), m_kind.voucherType)
        .add(QStringLiteral("pageNo"), pageNo.value())
        .add(QStringLiteral("limit"), limit.value());
    q.addIfSet(QStringLiteral("type"), typeController.text.value())
        .addIfSet(QStringLiteral("group"), selectedGroupId.value())
        .addIfSet(QStringLiteral("search"), searchController.text.value())
        .addIfSet(QStringLiteral("account"), accountIdController.text.value())
        .addIfSet(QStringLiteral("from"), fromDateController.text.value())
        .addIfSet(QStringLiteral("to"), toDateController.text.value());
    const FilterMaps sent = addGridQuery(q, gridSort, gridFilters, &serverFilterTypeTitle);
    // With no column filters the maps of the last filtered query are kept; gridStateChanged hands
    // them to columnFilterReload for comparison.
    if (!gridFilters.isEmpty()) lastSentFilters = sent;
    return q;
}

void VoucherListController::applyPage() {
    // A load that failed or left no records changes nothing on the page.
    if (!list->lastLoadAnswered() || !m_read) return;
    const PaginationModel& raw = list->page.value();
    Page<VoucherModel> page = std::move(*m_read);
    // Moving out of an optional leaves it engaged, so without the reset a later call could pass
    // the check above and apply an emptied page.
    m_read.reset();
    // The page size in the answer replaces the requested one and goes into the next query; 25
    // stands in when the answer has none.
    limit.set(raw.perPage ? int(*raw.perPage) : 25);
    // Must come before the next line, which moves the documents out of `page`.
    setPageCounts(*this, page);
    vouchers.assign(std::move(page.docs));
}

void VoucherListController::getTableHead() {
    const QList<double>& w = m_kind.widths;
    // Index of the next width. It advances with each column taken from the kind, so a skipped
    // Account column shifts the later ones: Amount reads index 5 with it and 4 without. An index
    // past the end yields 0. The hidden ID column has its own fixed width and takes none.
    int at = 0;
    QList<GridColumn> columns;
    GridColumn id = voucherColumn("id", "ID", GridColumnKind::text, 5);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    columns << id;
    GridColumn sn = voucherColumn("sn", "S/n", GridColumnKind::number, w.value(at++));
    sn.format = QStringLiteral("#,###");
    sn.alignment = Qt::AlignCenter;
    sn.frozen = GridFrozen::start;
    sn.enableSorting = m_kind.serialSortable;
    columns << sn;
    GridColumn date = voucherColumn("date", "Date", GridColumnKind::text, w.value(at++));
    date.alignment = Qt::AlignCenter;
    date.frozen = GridFrozen::start;
    date.footer = GridFooter::text;
    date.footerText = QStringLiteral("Total");
    columns << date;
    columns << voucherColumn("voucherNo", "Voucher No", GridColumnKind::text, w.value(at++));
    columns << voucherColumn("description", "Narration", GridColumnKind::text, w.value(at++));
    if (m_kind.hasAccountColumn) {
        GridColumn account = voucherColumn("account", "Account", GridColumnKind::text, w.value(at++));
        account.enableSorting = m_kind.serialSortable;
        columns << account;
    }
    GridColumn amount = voucherColumn("finalTotal", "Amount", GridColumnKind::number, w.value(at++));
    amount.format = QStringLiteral("#,###.##");
    amount.alignment = Qt::AlignCenter;
    // A voucher without an amount shows a blank cell instead of "0.00".
    amount.formatter = [](const QVariant& value, const GridRow&) {
        return value.isValid() && !value.isNull() ? voucherMoney(cellNumber(value)) : QString();
    };
    amount.footer = GridFooter::sum;
    columns << amount;
    GridColumn action = voucherColumn("action", "•••", GridColumnKind::text, w.value(at++));
    action.alignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    columns << action;
    // The shell's side menu takes a quarter of a laptop's width: the shares are scaled to what is
    // left, so the action buttons stay in sight (the grid widens columns to fill a wider window).
    fitPercentWidths(columns, 75);
    stateManager.tableColumns = columns;
}

GridRow VoucherListController::rowOf(const VoucherModel& v, int position) const {
    const QString id = v.id.value_or(QString());
    const QString narration = v.description.value_or(QString());
    // Cells are matched to the columns by key, so these keys must stay equal to those in
    // getTableHead.
    return makeRow(
        stateManager.tableColumns, id,
        {{QStringLiteral("id"), id},
         {QStringLiteral("sn"), position},
         {QStringLiteral("date"), v.date ? v.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : kNoValue},
         {QStringLiteral("voucherNo"), v.voucherNo.value_or(QString())},
         {QStringLiteral("description"), narration.isEmpty() ? kNoValue : narration},
         {QStringLiteral("account"), m_kind.hasAccountColumn ? voucherAccountText(v) : QString()},
         {QStringLiteral("finalTotal"), v.finalTotal ? QVariant(*v.finalTotal) : QVariant()},
         {QStringLiteral("action"), QString()}});
}

QList<GridRow> VoucherListController::pageRows() const {
    QList<GridRow> rows;
    rows.reserve(vouchers.size());
    // Serial numbers start again at 1 on each page; pageNo is not counted in.
    for (qsizetype i = 0; i < vouchers.size(); ++i) rows.append(rowOf(vouchers.at(i), int(i) + 1));
    return rows;
}

// Sums the loaded page, not all matching vouchers; a missing amount counts 0.
double VoucherListController::pageTotal() const {
    double sum = 0;
    for (const VoucherModel& v : vouchers) sum += v.finalTotal.value_or(0);
    return sum;
}

void VoucherListController::getData(int page, int size) {
    pageNo.set(page);
    limit.set(size);
    getVouchers();
}

void VoucherListController::gridStateChanged(const QList<GridFilter>& filters, const std::optional<GridSort>& sort) {
    const std::optional<GridSort> shown = sortInForce(sort);
    const bool sortChanged = shown != gridSort;
    // Sort and filters are stored before the reload, because getPayLoad reads them from these
    // members.
    gridSort = shown;
    gridFilters = filters;
    const GridReload reload = columnFilterReload(filters, &serverFilterTypeTitle, lastSentFilters, gridFilterActive);
    // Pages count from 0. A filter change may call for the first page, while a change of sort
    // alone reloads the page being shown.
    if (reload == GridReload::firstPage) pageNo.set(0);
    // One reload covers a filter and a sort change arriving together.
    if (reload != GridReload::none || sortChanged) getVouchers();
}

void VoucherListController::openFilterMenuHandler() {
    Q_ASSERT(openFilterMenu);
    if (openFilterMenu) openFilterMenu(this);
}

void VoucherListController::filterHandler(bool reset) {
    // Applying filters always returns to the first page; a reset stays on the current page for
    // kinds with resetKeepsPage.
    if (!reset || !m_kind.resetKeepsPage) pageNo.set(0);
    // A reset leaves the search text, the column filters and the sort in place, so they still
    // narrow and order the reloaded list.
    if (reset) {
        typeController.clear();
        fromDateController.clear();
        toDateController.clear();
        accountIdController.clear();
        accountSearchController.clear();
        selectedGroupId.set(QString());
        dateLabel.refresh();
    }
    getVouchers();
}

// The pointer leads into `vouchers` and is valid until the next page is assigned, so it must not
// be kept across a load. The empty id is refused up front, as it would otherwise match a voucher
// that has none.
const VoucherModel* VoucherListController::voucherOf(const QString& id) const {
    if (id.isEmpty()) return nullptr;
    for (const VoucherModel& v : vouchers)
        if (v.id.value_or(QString()) == id) return &v;
    return nullptr;
}

void VoucherListController::deleteHandler(const VoucherModel& voucher) {
    const SessionState* s = SessionState::current();
    // Without a session the delete is refused just like a missing permission.
    if (!s || !s->handlePermissionCheck(m_kind.deletePermissions)) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        return;
    }
    QPointer<VoucherListController> self(this);
    // The voucher is copied because the passcode step may call this later, when a reload has
    // replaced the list the reference came from. The guard covers the controller being destroyed
    // in between.
    auto run = [self, voucher] {
        if (!self) return;
        auto task = self->deleteAsked(voucher);
        // Dropping a QCoro task does not cancel it; deleteAsked goes on by itself.
        Q_UNUSED(task);
    };
    if (auto* session = Registry::instance().findIfRegistered<UserstateController>())
        session->passcodeAuth(run);
    else
        run();
}

// The voucher is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the first co_await suspends.
QCoro::Task<> VoucherListController::deleteAsked(VoucherModel voucher) {
    QPointer<VoucherListController> self(this);
    Q_ASSERT(confirm);
    if (!confirm) co_return;
    const bool yes = co_await confirm(QStringLiteral("Are you sure you want to remove"));
    // The page may close while the question is open, so `self` is tested after each wait and
    // before members such as m_kind are used.
    if (!self || !yes) co_return;
    const QString id = voucher.id.value_or(QString());
    // Payment vouchers are deleted where receipts are.
    const bool done = voucher.type.value_or(m_kind.voucherType) == QLatin1String("journal")
                          ? co_await MasterServices::deleteJournalVoucher(id)
                          : co_await MasterServices::deleteReceiptVoucher(id);
    // A failed delete sends no signal and does not reload.
    if (!self || !done) co_return;
    Q_EMIT deleted(id);
    getVouchers();
}

GridSnapshot VoucherListController::exportSnapshot() const {
    GridSnapshot live = stateManager.gridState();
    // The fallback to the loaded page applies when the grid holds neither rows nor filters. With
    // filters set, no rows is a real result and is exported as empty.
    if (live.rows.isEmpty() && live.filters.isEmpty() && !vouchers.isEmpty()) live.rows = pageRows();
    return live;
}

QCoro::Task<> VoucherListController::exportToCsv() {
    const SessionState* s = SessionState::current();
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    co_await ExportHelper().plutoToExcel(m_kind.title, exportSnapshot(), {QStringLiteral("finalTotal")}, business);
}

QCoro::Task<> VoucherListController::exportToPdf() {
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(m_kind.title, exportSnapshot());
}

}  // namespace kemora
