/*
 * Loads one account's ledger for a period, fills in the running balances and serves the result in
 * pages, as totals and as a printed PDF. A load passes the server's list through
 * setBalanceValueHandler, which publishes it in entries; paging, totals and printing read from
 * there. The loads and the print are coroutines, so after a wait they check that the controller
 * still exists before touching it.
 */
#include "app/modules/accounts/ledger_aio/controllers/ledger_aio_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/helpers/ledger_helper.h"
#include "app/modules/accounts/kit/controllers/ledger_common.h"
#include "app/modules/accounts/ledger_aio/print/pdf_print_ledger_aio.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <algorithm>

namespace kemora {

void LedgerAioController::onInit() {
    // The account has to be in place before the load starts, since getTransactions reads its id
    // while building the request.
    if (Navigator* nav = Navigator::instance())
        if (auto account = accountFromArguments(nav->currentArguments())) accountModel.set(*account);
    fire(getTransactions());
    getTableHead();
}

QString LedgerAioController::accountId() const {
    return accountModel.value().id.value_or(QString());
}

QCoro::Task<> LedgerAioController::getTransactions() {
    QPointer<LedgerAioController> self(this);
    const quint64 load = ++m_load;
    isLoading.set(true);
    QueryParams query;
    query.add(QStringLiteral("from"), fromDate.text.value());
    query.add(QStringLiteral("to"), toDate.text.value());
    std::optional<QList<LedgerAioItemModel>> list = co_await MasterServices::getLedgerAio(accountId(), query);
    // With two loads started, m_load is 2; the answer to load 1 stops here and leaves the loading
    // mark up for load 2. A failed latest load skips the block below, so the old entries and page
    // stay.
    if (!self || load != m_load) co_return;
    if (list) {
        pageIndex.set(0);
        pageIndex.refresh();
        setBalanceValueHandler(std::move(*list));
    }
    isLoading.set(false);
}

void LedgerAioController::setBalanceValueHandler(QList<LedgerAioItemModel> list) {
    // The balance runs from the oldest entry, the last of the list. An entry of neither side keeps
    // what the server sent, its flag untouched.
    const QString id = accountId();
    std::reverse(list.begin(), list.end());
    // Copied after the reversal, so kept.at(i) and list[i] are the same entry when the values are
    // put back.
    QList<std::pair<std::optional<double>, std::optional<bool>>> kept;
    kept.reserve(list.size());
    for (const LedgerAioItemModel& e : std::as_const(list)) kept.append({e.balance, e.isCredit});
    applyRunningBalance(list, accountModel.value().openingBalance.value_or(0), id);
    for (qsizetype i = 0; i < list.size(); ++i)
        if (!ledger_helpers::getTransactionTypeWithAio(list.at(i), id)) {
            list[i].balance = kept.at(i).first;
            list[i].isCredit = kept.at(i).second;
        }
    std::reverse(list.begin(), list.end());
    entries.assign(std::move(list));
}

void LedgerAioController::getTableHead() {
    tableColumns = ledgerAioItemColumns();
}

// Page 2 at 20 a page starts at entry 40. mid() cuts a short last page to what is there and gives
// an empty list past the end.
QList<LedgerAioItemModel> LedgerAioController::pagintedList() const {
    return entries.value().mid(qsizetype(perPage()) * pageIndex(), perPage());
}

// The zero-based index of the last page, not a count: nextPageHandler stops at it and the page
// label adds 1.
int LedgerAioController::allPages() const {
    return lastCardPage(entries.size(), perPage());
}

void LedgerAioController::nextPageHandler() {
    if (isLoading() || pageIndex() >= allPages()) return;
    pageIndex.set(pageIndex() + 1);
}

void LedgerAioController::prevPageHandler() {
    if (isLoading() || pageIndex() <= 0) return;
    pageIndex.set(pageIndex() - 1);
}

double LedgerAioController::totalDebititValue() const {
    double sum = 0;
    // An empty optional equals neither false nor true, so an entry of neither side counts in
    // neither total.
    for (const LedgerAioItemModel& e : entries.value())
        if (ledger_helpers::getTransactionTypeWithAio(e, accountId()) == false) sum += e.amount.value_or(0);
    return sum;
}

double LedgerAioController::totalCreditValue() const {
    double sum = 0;
    for (const LedgerAioItemModel& e : entries.value())
        if (ledger_helpers::getTransactionTypeWithAio(e, accountId()) == true) sum += e.amount.value_or(0);
    return sum;
}

QCoro::Task<> LedgerAioController::printHandler() {
    QPointer<LedgerAioController> self(this);
    const PageWatch watch;
    // The input is copied before the wait, so a load that finishes meanwhile can't mix two periods
    // in one print.
    ledger_aio::LedgerAioPrintInput in;
    in.account = accountModel.value();
    in.entries = entries.value();
    in.fromDate = fromDate.text.value();
    in.toDate = toDate.text.value();
    in.totalCredit = totalCreditValue();
    in.totalDebit = totalDebititValue();
    in.printedAt = timing::now();
    in.letterhead = ledgerLetterhead();
    const QByteArray bytes = co_await ledger_aio::PdfPrintLedgerAio(std::move(in)).generatePdf();
    if (!self || !watch.stillShown()) co_return;
    if (bytes.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("The ledger could not be printed"));
        co_return;
    }
    Q_ASSERT(openPreview);
    if (openPreview) openPreview(bytes, accountModel.value().name.value_or(QString()));
}

}  // namespace kemora
