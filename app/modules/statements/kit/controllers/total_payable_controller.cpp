/*
 * Loads the payable accounts and bills into two client-side grids and serves the actions on them:
 * switching view, export and opening a ledger or a bill. The bill_reports functions define the
 * columns and turn records into rows whose keys match those columns. getData fetches accounts,
 * then bills, sets the columns and only then ends the loading. In the exports, view index 0 means
 * accounts and 1 means bills.
 */
#include "app/modules/statements/kit/controllers/total_payable_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/data/api/services/reports_services.h"
#include "app/helpers/export/export_helper.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <QTimer>

namespace kemora {

namespace bill_reports {

namespace {

// The share serves as both width and least width, with `true` marking it as a percentage. Only
// number columns get a format: whole numbers for "sn", two decimal places for amounts.
GridColumn col(const QString& key, const QString& title, double percent, GridColumnKind kind = GridColumnKind::text) {
    GridColumn c{.key = key, .title = title, .kind = kind};
    c.width = {percent, true};
    c.minWidth = {percent, true};
    if (kind == GridColumnKind::number) c.format = key == u"sn" ? QStringLiteral("#,###") : QStringLiteral("#,###.##");
    return c;
}

// The id is kept out of sight but stays in the row, so that an action on the row can name its
// record.
GridColumn hiddenId() {
    GridColumn c = col(QStringLiteral("id"), QStringLiteral("ID"), 10);
    c.hidden = true;
    c.frozen = GridFrozen::start;
    return c;
}

GridColumn serial(double percent) {
    GridColumn c = col(QStringLiteral("sn"), QStringLiteral("S/n"), percent, GridColumnKind::number);
    c.frozen = GridFrozen::start;
    return c;
}

GridColumn totalLabel(GridColumn c) {
    c.footer = GridFooter::text;
    c.footerText = QStringLiteral("Total");
    return c;
}

GridColumn summed(GridColumn c) {
    c.footer = GridFooter::sum;
    return c;
}

// Sorting, the column menu and the filter are off because the rows hold only an empty string under
// this key.
GridColumn actions(double percent) {
    GridColumn c = col(QStringLiteral("actions"), QStringLiteral("\u2022\u2022\u2022"), percent);
    c.titleAlignment = Qt::AlignCenter;
    c.alignment = Qt::AlignCenter;
    c.enableSorting = false;
    c.columnMenu = false;
    c.filterItem = false;
    return c;
}

}  // namespace

// The mobile columns are returned without fitting: their visible shares add up to 230 percent, so
// they need more than one window's width. The wide set's visible shares add up to 120 and go
// through fitPercentWidths. Both sets hold the same keys in the same order, so accountRow serves
// either.
QList<GridColumn> accountColumns(bool mobile) {
    if (mobile)
        return {hiddenId(),
                serial(20),
                totalLabel(col(QStringLiteral("name"), QStringLiteral("Name"), 60)),
                col(QStringLiteral("type"), QStringLiteral("Type"), 40),
                summed(col(QStringLiteral("balance"), QStringLiteral("Balance"), 30, GridColumnKind::number)),
                col(QStringLiteral("gstin"), QStringLiteral("TIN"), 40),
                actions(40)};
    QList<GridColumn> out{hiddenId(),
                          serial(10),
                          totalLabel(col(QStringLiteral("name"), QStringLiteral("Name"), 40)),
                          col(QStringLiteral("type"), QStringLiteral("Type"), 20),
                          summed(col(QStringLiteral("balance"), QStringLiteral("Balance"), 10, GridColumnKind::number)),
                          col(QStringLiteral("gstin"), QStringLiteral("TIN"), 20),
                          actions(20)};
    fitPercentWidths(out);
    return out;
}

// The visible shares add up to 120 percent here too, hence the fitting before the return.
QList<GridColumn> billColumns() {
    QList<GridColumn> out{
        hiddenId(),
        serial(10),
        col(QStringLiteral("billNo"), QStringLiteral("Bill NO"), 10),
        totalLabel(col(QStringLiteral("customer"), QStringLiteral("Customer"), 40)),
        summed(col(QStringLiteral("totalAmount"), QStringLiteral("Total Amount"), 20, GridColumnKind::number)),
        summed(col(QStringLiteral("payable"), QStringLiteral("Payable"), 20, GridColumnKind::number)),
        actions(20)};
    fitPercentWidths(out);
    return out;
}

// `index` counts from 0 and is shown from 1, so index 0 gives serial number 1. A missing balance
// becomes an invalid QVariant rather than 0, which keeps "unknown" apart from a true zero; a
// missing gstin shows as "N/A".
GridRow accountRow(const QList<GridColumn>& columns, const AccountModel& a, qsizetype index) {
    const QString id = a.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), double(index + 1)},
                    {QStringLiteral("name"), a.name.value_or(QString())},
                    {QStringLiteral("type"), a.type.value_or(QString())},
                    {QStringLiteral("balance"), a.balance ? QVariant(*a.balance) : QVariant()},
                    {QStringLiteral("gstin"), a.gstin.value_or(QStringLiteral("N/A"))},
                    {QStringLiteral("actions"), QString()}});
}

// Fills totalAmount from finalTotal and payable from dueAmount. As with accounts, a missing amount
// stays an invalid QVariant instead of turning into 0.
GridRow billRow(const QList<GridColumn>& columns, const BillListReportModel& b, qsizetype index) {
    const QString id = b.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), double(index + 1)},
                    {QStringLiteral("billNo"), b.billNo.value_or(QString())},
                    {QStringLiteral("customer"), b.customerName.value_or(QString())},
                    {QStringLiteral("totalAmount"), b.finalTotal ? QVariant(*b.finalTotal) : QVariant()},
                    {QStringLiteral("payable"), b.dueAmount ? QVariant(*b.dueAmount) : QVariant()},
                    {QStringLiteral("actions"), QString()}});
}

}  // namespace bill_reports

void TotalPayableController::onInit() {
    fire(getData());
}

// Sets the page's flag and both grids' flags together, so that neither grid shows a different
// loading state from the page.
void TotalPayableController::setLoading(bool on) {
    isLoading.set(on);
    accountGrid.tableLoading.set(on);
    billGrid.tableLoading.set(on);
}

QueryParams TotalPayableController::accountQuery() const {
    const SessionState* s = SessionState::current();
    QueryParams q;
    q.add(QStringLiteral("payable"), QStringLiteral("1"));
    // The location is added even without a session, then as an empty string.
    q.add(QStringLiteral("location"), s ? s->sessionLocationId() : QString());
    return q;
}

// The two requests run one after the other, and the controller may be deleted during either wait,
// so `self` is checked after each before any member is touched. A request that gives no list
// leaves the earlier one in place, and the loading ends all the same.
QCoro::Task<> TotalPayableController::getData() {
    QPointer<TotalPayableController> self(this);
    setLoading(true);
    std::optional<QList<AccountModel>> accounts = co_await MasterServices::getAccounts(accountQuery());
    if (!self) co_return;
    if (accounts) accountList.assign(std::move(*accounts));
    std::optional<QList<BillListReportModel>> bills = co_await ReportsServices::getPayable();
    if (!self) co_return;
    if (bills) billList.assign(std::move(*bills));
    getTableHead();
    setLoading(false);
}

// Assigns freshly built columns on each load, so changes made to tableColumns in between are
// replaced.
void TotalPayableController::getTableHead() {
    accountGrid.tableColumns = bill_reports::accountColumns();
    billGrid.tableColumns = bill_reports::billColumns();
}

// Without `withLoading` only the index changes. Otherwise the loading state is shown for a set
// time with no new request; the delay passes through timing::scaled, so it need not be exactly 500
// ms.
void TotalPayableController::selectView(int index, bool withLoading) {
    selectedView.set(index);
    if (!withLoading) return;
    setLoading(true);
    QPointer<TotalPayableController> self(this);
    // Passing `this` as the context makes Qt drop the callback if the controller is deleted before
    // the timer fires.
    QTimer::singleShot(timing::scaled(500), this, [self] {
        if (self) self->setLoading(false);
    });
}

QCoro::Task<> TotalPayableController::exportToPdf(int viewIndex) {
    Q_ASSERT(exportPdf);
    // Q_ASSERT stops only builds with assertions on; elsewhere this check turns an unset
    // exportPdf, or an index other than 0 or 1, into no action.
    if (!exportPdf || (viewIndex != 0 && viewIndex != 1)) co_return;
    co_await exportPdf(
        viewIndex == 0 ? QStringLiteral("Payable Report (Accounts)") : QStringLiteral("Payable Report (Bills)"),
        viewIndex == 0 ? accountGrid.gridState() : billGrid.gridState());
}

// Takes the grid state of the chosen view, as the PDF export does, but under its own titles; an
// index other than 0 or 1 gives an empty path and writes nothing.
QString TotalPayableController::exportToCsv(int viewIndex) {
    if (viewIndex != 0 && viewIndex != 1) return QString();
    return saveCsvToDownloads(
        viewIndex == 0 ? QStringLiteral("Total Payable (Account)") : QStringLiteral("Total Payable (Bill)"),
        viewIndex == 0 ? accountGrid.gridState() : billGrid.gridState());
}

// The ledger route takes the whole account as JSON, not just its id, so the account is looked up
// in the loaded list. The first match is opened; an id not in the list opens nothing.
void TotalPayableController::openLedger(const QString& accountId) {
    for (const AccountModel& a : accountList.value())
        if (a.id.value_or(QString()) == accountId) {
            if (Navigator* nav = Navigator::instance())
                fire(nav->pushNamed(QStringLiteral("/ledger"), QVariantList{a.toJson()}));
            return;
        }
}

// Unlike the ledger, the purchase page gets only the id, so the bill is not looked up in billList
// first. Without a Navigator nothing happens.
void TotalPayableController::viewBill(const QString& billId) {
    if (Navigator* nav = Navigator::instance())
        fire(nav->pushNamed(QStringLiteral("/purchase-detail"), QVariantList{billId}));
}

}  // namespace kemora
