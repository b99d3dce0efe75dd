/*
 * Loads and holds the receivables shown in the account grid and the bill grid. The filter fields
 * are plain state that the two query builders read, so changing one has no effect on the lists
 * until getData() runs. That method fetches accounts, then bills, and numbers its runs so that a
 * newer one replaces an older one. Exports and ledger links work from what is already loaded.
 */
#include "app/modules/statements/total_receivable/controllers/total_receivable_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/data/api/services/reports_services.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/statements/kit/controllers/statement_actions.h"
#include "app/modules/statements/kit/controllers/total_payable_controller.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <QTimer>

namespace kemora {

// The locations and dates must be set before the load starts, because the queries read them.
// Without a session no location is chosen.
void TotalReceivableController::onInit() {
    if (const SessionState* s = SessionState::current())
        for (const LocationModel& l : s->user.value().locations.value_or(QList<LocationModel>()))
            selectedLocations.append(
                MultiSelectItem{.key = l.name.value_or(QString()), .value = l.id.value_or(QString())});
    const QString today = timing::now().date().toString(QStringLiteral("dd-MM-yyyy"));
    fromDateController.setText(today);
    toDateController.setText(today);
    fire(getData());
}

// The page flag and both grids' flags are switched together, so the two views agree.
void TotalReceivableController::setLoading(bool on) {
    isLoading.set(on);
    accountGrid.tableLoading.set(on);
    billGrid.tableLoading.set(on);
}

QueryParams TotalReceivableController::accountQuery() const {
    QueryParams q;
    q.add(QStringLiteral("payable"), QStringLiteral("-1"));
    q.add(QStringLiteral("location"), statements_kit::joinedIds(selectedLocations.value()));
    return q;
}

QueryParams TotalReceivableController::billQuery() const {
    QueryParams q;
    q.addIfSet(QStringLiteral("accGroup"), accountGroupController.text.value());
    q.addIfSet(QStringLiteral("customer"), selectedCustomer.value().id.value_or(QString()));
    const QString from = fromDateController.text.value(), to = toDateController.text.value();
    // The period is sent only when both ends are filled: a from date of 01-02-2024 with an empty
    // to date sends neither.
    if (!from.isEmpty() && !to.isEmpty()) q.add(QStringLiteral("from"), from).add(QStringLiteral("to"), to);
    q.addIfSet(QStringLiteral("category"), statements_kit::joinedIds(selectedCategories.value()));
    return q;
}

QCoro::Task<> TotalReceivableController::getData() {
    QPointer<TotalReceivableController> self(this);
    // Each run takes the next number. If a refresh starts run 2 while run 1 waits, run 1 finds 1
    // != 2 and stops, leaving the loading flags for run 2 to clear.
    const quint64 load = ++m_load;
    setLoading(true);
    std::optional<QList<AccountModel>> accounts = co_await MasterServices::getAccounts(accountQuery());
    // self is tested first, because m_load is a member and cannot be read once the controller is
    // gone.
    if (!self || load != m_load) co_return;
    // A reply without a value keeps the earlier list, and the run still goes on to the bills.
    if (accounts) accountList.assign(std::move(*accounts));
    std::optional<QList<BillListReportModel>> bills = co_await ReportsServices::getReceivable(billQuery());
    if (!self || load != m_load) co_return;
    if (bills) billList.assign(std::move(*bills));
    // The columns are set before the grids leave their loading state.
    getTableHead();
    setLoading(false);
}

void TotalReceivableController::getTableHead() {
    accountGrid.tableColumns = bill_reports::accountColumns();
    billGrid.tableColumns = bill_reports::billColumns();
}

// With withLoading set, the view shows a brief loading state; nothing is fetched.
void TotalReceivableController::selectView(int index, bool withLoading) {
    selectedView.set(index);
    if (!withLoading) return;
    setLoading(true);
    QPointer<TotalReceivableController> self(this);
    QTimer::singleShot(timing::scaled(500), this, [self] {
        if (self) self->setLoading(false);
    });
}

void TotalReceivableController::openFilterMenuHandler() {
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

QCoro::Task<> TotalReceivableController::resetFilter() {
    accountGroupController.clear();
    co_await getData();
}

QCoro::Task<> TotalReceivableController::exportToPdf(int viewIndex) {
    // The assertion stops debug builds only; the test after it makes a release build return
    // quietly when no export was set.
    Q_ASSERT(exportPdf);
    if (!exportPdf || (viewIndex != 0 && viewIndex != 1)) co_return;
    co_await exportPdf(
        viewIndex == 0 ? QStringLiteral("Receivable Report (Accounts)") : QStringLiteral("Receivable Report (Bills)"),
        viewIndex == 0 ? accountGrid.gridState() : billGrid.gridState());
}

QString TotalReceivableController::exportToCsv(int viewIndex) {
    // Index 0 is the accounts and 1 the bills; another index writes nothing and returns an empty
    // string.
    if (viewIndex != 0 && viewIndex != 1) return QString();
    return saveCsvToDownloads(
        viewIndex == 0 ? QStringLiteral("Total Receivable (Account)") : QStringLiteral("Total Receivable (Bill)"),
        viewIndex == 0 ? accountGrid.gridState() : billGrid.gridState());
}

// The ledger route takes the whole account as JSON, so the id is looked up in the loaded list; an
// id not found there opens nothing.
void TotalReceivableController::openLedger(const QString& accountId) {
    for (const AccountModel& a : accountList.value())
        if (a.id.value_or(QString()) == accountId) {
            if (Navigator* nav = Navigator::instance())
                fire(nav->pushNamed(QStringLiteral("/ledger"), QVariantList{a.toJson()}));
            return;
        }
}

void TotalReceivableController::viewBill(const QString& billId) {
    if (Navigator* nav = Navigator::instance())
        fire(nav->pushNamed(QStringLiteral("/sale-detail"), QVariantList{billId}));
}

}  // namespace kemora
