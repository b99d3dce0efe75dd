/*
 * Loads one account's entries for a period and derives the two table formats, the card pages, the
 * totals, the exports and the printout from them. Opening the page starts two independent
 * requests: one refreshes the account, whose balance feeds the F1 footer, the other fills
 * `transactions`. That list already contains the computed opening row, so totals, pages and
 * printout take it in without special handling. Rows find their cells by column key, so columns
 * must exist before rows are built. Code that goes on after a wait first checks that the
 * controller still exists.
 */
#include "app/modules/accounts/ledger/controllers/ledger_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/filename_santizer.h"
#include "app/helpers/ledger_helper.h"
#include "app/modules/accounts/ledger/print/pdf_print_ledger.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include "app/platform/toasts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <cmath>

namespace kemora {

namespace ledger_tables {

QString twoDecimals(double value) {
    return QString::number(value, 'f', 2);
}

// Works backwards from the oldest entry: its balance less its own signed amount is what stood
// before it. A balance of 150.00 after a signed amount of 100.00 gives 50.00, a debit row of
// 50.00. With a signed amount of 200.00 it gives -50.00: a credit row whose amount is 50.00 and
// whose balance stays -50.00.
QList<TransactionModel> withOpeningBalance(QList<TransactionModel> entries, const QString& accountId,
                                           const QDate& from) {
    if (entries.isEmpty()) return entries;
    const TransactionModel& oldest = entries.last();
    // Without the balance after the oldest entry there is nothing to work back from, so the list
    // is returned unchanged.
    if (!oldest.balance) return entries;
    // Rounding to hundredths removes binary residue: 0.30 - 0.10 is slightly under 0.20 as a
    // double, and becomes 0.20 here.
    const double opening =
        std::round((*oldest.balance - transaction_model::signedAmount(oldest, accountId)) * 100) / 100;
    // After the rounding the smallest amount other than zero is 0.01, so this drops exactly the
    // zero balances.
    if (std::abs(opening) < 0.005) return entries;
    TransactionModel row;
    row.type = opening > 0 ? QStringLiteral("debit") : QStringLiteral("credit");
    row.description = QStringLiteral("Opening Balance");
    row.amount = std::abs(opening);
    row.balance = opening;
    // The oldest entry's time is made local before its day is taken, to match the day its own row
    // shows. With neither date known the row stays undated.
    if (from.isValid())
        row.date = QDateTime(from, QTime(0, 0));
    else if (oldest.date)
        row.date = QDateTime(oldest.date->toLocalTime().date(), QTime(0, 0));
    // The list runs newest first, so the opening row goes to the end. `oldest` refers into this
    // list and must not be read after the append, which may move the elements.
    entries.append(std::move(row));
    return entries;
}

QColor balanceFooterColor(double balance) {
    return QColor::fromRgba(balance >= 0 ? 0xFF3BCF88 : 0xFFF6761A);
}

namespace {

// A zero-width column that carries a value for code rather than for the reader. Sorting, menu and
// filter are off, so that it is not offered to the user. `onTapTableRowHandler` reads the cells of
// these columns.
GridColumn hiddenKey(const QString& key) {
    GridColumn c{.key = key, .title = QStringLiteral("ID"), .hidden = true, .frozen = GridFrozen::start};
    c.width = {0, true};
    c.minWidth = {0, true};
    c.enableSorting = false;
    c.columnMenu = false;
    c.filterItem = false;
    return c;
}

// The width is also the minimum width. Number and date columns get a default format, which a
// caller may replace afterwards, as the F1 balance does.
GridColumn column(const QString& key, const QString& title, GridColumnKind kind, double percent,
                  Qt::Alignment title_ = Qt::AlignCenter, Qt::Alignment cells = Qt::AlignCenter) {
    GridColumn c{.key = key, .title = title, .kind = kind};
    c.width = {percent, true};
    c.minWidth = {percent, true};
    c.titleAlignment = title_;
    c.alignment = cells;
    if (kind == GridColumnKind::number) c.format = QStringLiteral("#,###.##");
    if (kind == GridColumnKind::date) c.format = QStringLiteral("dd-MM-yyyy");
    return c;
}

GridColumn sum(GridColumn c) {
    c.footer = GridFooter::sum;
    return c;
}

// The local time decides the day: 20:00 UTC falls on the next day at UTC+5:30. A missing date
// becomes an empty string, not an invalid date.
QVariant dateCell(const TransactionModel& t) {
    return t.date ? QVariant(t.date->toLocalTime()) : QVariant(QString());
}

}  // namespace

QList<GridColumn> columnsF1(std::function<double()> accountBalance) {
    GridColumn date = column(QStringLiteral("date"), QStringLiteral("Date"), GridColumnKind::date, 25);
    date.frozen = GridFrozen::start;
    date.footer = GridFooter::text;
    date.footerText = QStringLiteral("Total");
    GridColumn id = column(QStringLiteral("id"), QStringLiteral("Id"), GridColumnKind::text, 10);
    id.frozen = GridFrozen::start;
    id.enableSorting = false;
    // A number (a spreadsheet adds the exported column up), shown with its two decimals.
    GridColumn balance = column(QStringLiteral("balance"), QStringLiteral("Balance"), GridColumnKind::number, 25);
    balance.format = QStringLiteral("0.00");
    balance.footer = GridFooter::text;
    // This is the starting value of the footer. Without a callback it stays at "0.00" in the
    // colour for balances from 0 up.
    const double accountBalanceNow = accountBalance ? accountBalance() : 0;
    balance.footerText = twoDecimals(accountBalanceNow);
    balance.footerColor = balanceFooterColor(accountBalanceNow).rgba();
    // Read at each redraw: the table keeps its columns, and the account's details may come after it was built.
    if (accountBalance) {
        // The callbacks are copied into the column and live as long as it does, so
        // `accountBalance` must be callable even after its source has gone.
        balance.footerTextOf = [accountBalance] { return twoDecimals(accountBalance()); };
        balance.footerColorOf = [accountBalance] { return balanceFooterColor(accountBalance()).rgba(); };
    }
    // The two key columns take no width. The other shares come to 150: 25 + 10 + 40 + 15 + 15 + 25
    // + 20.
    QList<GridColumn> out{hiddenKey(QStringLiteral("refId")),
                          hiddenKey(QStringLiteral("refType")),
                          date,
                          id,
                          column(QStringLiteral("description"), QStringLiteral("Description"), GridColumnKind::text, 40,
                                 Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter),
                          sum(column(QStringLiteral("credit"), QStringLiteral("Credit"), GridColumnKind::number, 15)),
                          sum(column(QStringLiteral("debit"), QStringLiteral("Debit"), GridColumnKind::number, 15)),
                          balance,
                          column(QStringLiteral("narration"), QStringLiteral("Narration"), GridColumnKind::text, 20)};
    // The shares add up to more than the window: scaled to fit, as the proportions they are.
    fitPercentWidths(out);
    return out;
}

// The keys end in "F2" and are repeated in `rowF2` and `exportToCsv`. Change them together, since
// a cell whose key is not found is dropped silently.
QList<GridColumn> columnsF2() {
    GridColumn date = column(QStringLiteral("dateF2"), QStringLiteral("Date"), GridColumnKind::date, 25);
    date.frozen = GridFrozen::start;
    date.footer = GridFooter::text;
    date.footerText = QStringLiteral("Total");
    GridColumn type = column(QStringLiteral("typeF2"), QStringLiteral("Type"), GridColumnKind::text, 10);
    type.frozen = GridFrozen::start;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    QList<GridColumn> out{
        date,
        type,
        column(QStringLiteral("descriptionF2"), QStringLiteral("Particulars"), GridColumnKind::text, 40, left, left),
        column(QStringLiteral("vchTypeF2"), QStringLiteral("Voucher Type"), GridColumnKind::text, 15),
        column(QStringLiteral("vchNoF2"), QStringLiteral("Voucher No"), GridColumnKind::text, 15),
        sum(column(QStringLiteral("debitF2"), QStringLiteral("Debit"), GridColumnKind::number, 15)),
        sum(column(QStringLiteral("creditF2"), QStringLiteral("Credit"), GridColumnKind::number, 15))};
    // These shares come to 135: 25 + 10 + 40 and four times 15.
    fitPercentWidths(out);
    return out;
}

GridRow rowF1(const QList<GridColumn>& columns, const TransactionModel& t, qsizetype index, const QString& accountId) {
    // An entry may have no side. The empty optional equals neither true nor false, so both the
    // credit and the debit cell then stay blank.
    const std::optional<bool> side = ledger_helpers::getTransactionTypeWithTransaction(t, accountId);
    // An entry without an id is keyed by its place. The opening row is one of these: behind 12
    // entries its key is "12".
    GridRow row{t.id.value_or(QString::number(index)), QVariantList(columns.size())};
    auto set = [&row, &columns](const char* key, QVariant v) {
        // A key that the given columns lack is skipped, so the row always has one cell for each
        // column.
        if (const int c = columnIndex(columns, QString::fromLatin1(key)); c >= 0) row.cells[c] = std::move(v);
    };
    set("refId", t.refId.value_or(QString()));
    set("refType", t.refType.value_or(QString()));
    set("date", dateCell(t));
    set("id", t.transactionNo.value_or(QString()));
    set("description", t.description.value_or(QString()));
    set("credit", side == true ? QVariant(t.amount.value_or(0)) : QVariant(QString()));
    set("debit", side == false ? QVariant(t.amount.value_or(0)) : QVariant(QString()));
    set("balance", t.balance.value_or(0) + 0.0);  // + 0.0: never a "-0.00"
    set("narration", t.narration.value_or(QString()));
    return row;
}

// Unlike `rowF1`, the side that does not apply holds 0.0 instead of a blank, and the entry's side
// is also spelled out as "Cr" or "Dr". There are no source document cells in this format.
GridRow rowF2(const QList<GridColumn>& columns, const TransactionModel& t, qsizetype index, const QString& accountId) {
    const std::optional<bool> side = ledger_helpers::getTransactionTypeWithTransaction(t, accountId);
    GridRow row{t.id.value_or(QString::number(index)), QVariantList(columns.size())};
    auto set = [&row, &columns](const char* key, QVariant v) {
        if (const int c = columnIndex(columns, QString::fromLatin1(key)); c >= 0) row.cells[c] = std::move(v);
    };
    set("dateF2", dateCell(t));
    set("typeF2", side == true ? QStringLiteral("Cr") : side == false ? QStringLiteral("Dr") : QString());
    set("descriptionF2", t.description.value_or(QString()));
    set("vchTypeF2", t.type.value_or(QString()));
    set("vchNoF2", t.transactionNo.value_or(QString()));
    set("debitF2", side == false ? t.amount.value_or(0) : 0.0);
    set("creditF2", side == true ? t.amount.value_or(0) : 0.0);
    return row;
}

}  // namespace ledger_tables

namespace {
QString taxNumber() {
    const SessionState* s = SessionState::current();
    return s ? s->selectedLocation.value().taxNo.value_or(QString()) : QString();
}
}  // namespace

// ---- LedgerController ------------------------------------------------------------------------------

void LedgerController::onInit() {
    // The account must be set before `getData`, because both requests are made for its id.
    if (Navigator* nav = Navigator::instance())
        if (auto account = accountFromArguments(nav->currentArguments())) accountModel.set(*account);
    const QDate today = timing::now().date();
    // The period is the whole current month. One month on and one day back finds its last day
    // whatever its length: in February 2024 it runs from 01-02-2024 to 29-02-2024.
    const QDate first(today.year(), today.month(), 1);
    fromDateController.setText(first.toString(QStringLiteral("dd-MM-yyyy")));
    toDateController.setText(first.addMonths(1).addDays(-1).toString(QStringLiteral("dd-MM-yyyy")));
    // The grids hold no entries of their own, so both take their row count from the shared list.
    grid.heldRowCount = [this] { return transactions.size(); };
    gridF2.heldRowCount = [this] { return transactions.size(); };
    // The period fields have to be filled by now, since `ledgerQuery` reads them as soon as the
    // load starts.
    getData();
    getTableHead();
    getTableHeadF2();
    // The balance footer follows the account.
    accountModel.subscribe(this, [this] {
        // The mark is switched on and off again to make the table take up the new columns. During
        // a load this is skipped, as setting it to false would take the mark down before the
        // entries arrive.
        getTableHead();
        if (!grid.tableLoading()) {
            grid.tableLoading.set(true);
            grid.tableLoading.set(false);
        }
    });
}

// This starts no load; `getData` has to be called for the new account's entries.
void LedgerController::setAccount(const AccountModel& account) {
    accountModel.set(account);
}

QString LedgerController::accountId() const {
    return accountModel.value().id.value_or(QString());
}

// Neither request waits for the other, so the details may arrive before or after the entries. The
// account subscription brings the footer up to date in both cases.
void LedgerController::getData() {
    fire(getDetails());
    fire(getTransactions());
}

// The paging handlers read the controller's mark and each table reads its own, so the three are
// changed together.
void LedgerController::setLoading(bool on) {
    tableLoading.set(on);
    grid.tableLoading.set(on);
    gridF2.tableLoading.set(on);
}

// Raises the loading mark and leaves it up, because `getTransactions`, which `getData` starts
// right after it, takes it down. When no details come back, the account already held stays in
// place.
QCoro::Task<> LedgerController::getDetails() {
    QPointer<LedgerController> self(this);
    setLoading(true);
    // The balance of the location the entries are read at, so the footer closes the running balance.
    const SessionState* s = SessionState::current();
    const std::optional<AccountModel> account =
        co_await MasterServices::getAccountDetails(accountId(), s ? s->sessionLocationId() : QString());
    if (!self || !account) co_return;
    accountModel.set(*account);
}

// The dates go out as the text in the fields, as dd-MM-yyyy when `onInit` filled them. Cleared
// fields and a missing session give empty strings.
QueryParams LedgerController::ledgerQuery() const {
    QueryParams q;
    q.add(QStringLiteral("from"), fromDateController.text.value());
    q.add(QStringLiteral("to"), toDateController.text.value());
    const SessionState* s = SessionState::current();
    q.add(QStringLiteral("location"), s ? s->sessionLocationId() : QString());
    q.add(QStringLiteral("expanded"), expanded() ? QStringLiteral("true") : QStringLiteral("false"));
    return q;
}

QCoro::Task<> LedgerController::getTransactions() {
    QPointer<LedgerController> self(this);
    // Each load takes the next number. If loads 5 and 6 overlap, the answer to 5 finds `m_load` at
    // 6 and leaves both the entries and the loading mark to load 6.
    const quint64 load = ++m_load;
    setLoading(true);
    const std::optional<QJsonValue> data = co_await MasterServices::getLedgerData(accountId(), ledgerQuery());
    // Only the latest load counts: an older answer arriving late is dropped.
    if (!self || load != m_load) co_return;
    // A failed request keeps the entries and the page as they were; only the loading mark goes
    // down.
    if (data) {
        // The new list may be shorter than the old one, so a kept page number could point past its
        // end.
        mobilePage.set(0);
        const QJsonArray docs = data->toObject().value(QStringLiteral("docs")).toArray();
        // An answer without "docs" counts as an empty array too, so it clears the list.
        const QList<TransactionModel> entries =
            docs.isEmpty() ? QList<TransactionModel>()
                           : transactionModelsFromJson(QJsonDocument(docs).toJson(QJsonDocument::Compact));
        transactions.assign(ledger_tables::withOpeningBalance(
            entries, accountId(), QDate::fromString(fromDateController.text.value(), QStringLiteral("dd-MM-yyyy"))));
    }
    setLoading(false);
}

// A reset has to clear the fields before the load, which takes its period from them. The opening
// row then falls back to the oldest entry's day, as there is no start date.
QCoro::Task<> LedgerController::searchHandler(bool reset) {
    if (reset) {
        fromDateController.clear();
        toDateController.clear();
        periodSignal.refresh();
    }
    co_await getTransactions();
}

// The columns keep this callback, so it holds a guarded pointer and answers 0 once the controller
// is gone. An account without a balance also counts as 0.
void LedgerController::getTableHead() {
    QPointer<LedgerController> self(this);
    grid.tableColumns =
        ledger_tables::columnsF1([self] { return self ? self->accountModel.value().balance.value_or(0) : 0.0; });
}

void LedgerController::getTableHeadF2() {
    gridF2.tableColumns = ledger_tables::columnsF2();
}

// Nothing is fetched again, as both formats draw on the same `transactions`.
void LedgerController::setFormat(int format) {
    // The chosen table is built anew, from page 1.
    setLoading(true);
    ledgerFormat.set(format);
    QPointer<LedgerController> self(this);
    // The mark stays up for a scaled 100 ms. With `this` as its context, the timer does not fire
    // after the controller is destroyed.
    QTimer::singleShot(timing::scaled(100), this, [self] {
        if (self) self->setLoading(false);
    });
}

// True is credit, false is debit, and an empty result is neither. The two tests below are
// therefore not opposites: both are false for an entry without a side.
std::optional<bool> LedgerController::sideOf(const TransactionModel& entry) const {
    return ledger_helpers::getTransactionTypeWithTransaction(entry, accountId());
}

bool LedgerController::isTypeCredit(const TransactionModel& entry) const {
    return sideOf(entry) == true;
}
bool LedgerController::isTypeDebit(const TransactionModel& entry) const {
    return sideOf(entry) == false;
}

// Sums the full list rather than the page on show, the opening row included. Entries without a
// side count in neither total, and a missing amount counts as 0.
double LedgerController::totalDebititValue() const {
    double sum = 0;
    for (const TransactionModel& t : transactions.value())
        if (isTypeDebit(t)) sum += t.amount.value_or(0);
    return sum;
}

double LedgerController::totalCreditValue() const {
    double sum = 0;
    for (const TransactionModel& t : transactions.value())
        if (isTypeCredit(t)) sum += t.amount.value_or(0);
    return sum;
}

// With 45 entries, page 2 starts at 40 and holds the last 5, as `mid` stops at the end of the
// list. The cast makes the multiplication run in the wider type.
QList<TransactionModel> LedgerController::pagintedList() const {
    return transactions.value().mid(qsizetype(mobilePage()) * mobilePageSize, mobilePageSize);
}

// `nextPageHandler` uses the result as the zero-based number of the last page, not as a count of
// pages.
int LedgerController::allPages() const {
    return lastCardPage(transactions.size(), mobilePageSize);
}

// Paging is ignored during a load, which sets the page back to 0 when its entries arrive.
void LedgerController::nextPageHandler() {
    if (tableLoading() || mobilePage() >= allPages()) return;
    mobilePage.set(mobilePage() + 1);
}

void LedgerController::prevPageHandler() {
    if (tableLoading() || mobilePage() <= 0) return;
    mobilePage.set(mobilePage() - 1);
}

QString LedgerController::excelTitle() const {
    return accountModel.value().name.value_or(QString()) + QStringLiteral(" Ledger");
}

// An account named "Cash" with the custom id "C12" gives "Cash Ledger (C12)"; without the id it
// gives "Cash Ledger".
QString LedgerController::pdfTitle() const {
    const QString custom = accountModel.value().customId.value_or(QString());
    return excelTitle() + (custom.isEmpty() ? QString() : QStringLiteral(" (") + custom + QLatin1Char(')'));
}

QString LedgerController::previewName() const {
    const QString name = accountModel.value().name.value_or(QString());
    return sanitizeFilename(name.isEmpty() ? QStringLiteral("Account") : name);
}

// The two keys must belong to the shown grid, so they are chosen by the same test on
// `ledgerFormat` that `shownGrid` makes.
QCoro::Task<> LedgerController::exportToCsv() {
    const bool f2 = ledgerFormat() != 0;
    const SessionState* s = SessionState::current();
    co_await ExportHelper().plutoToExcel(excelTitle(), shownGrid().gridState(),
                                         f2 ? QStringList{QStringLiteral("creditF2"), QStringLiteral("debitF2")}
                                            : QStringList{QStringLiteral("credit"), QStringLiteral("debit")},
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

// The binding has to set `exportPdf`. A debug build stops here if it is missing, while a release
// build exports nothing.
QCoro::Task<> LedgerController::exportToPdf() {
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(pdfTitle(), shownGrid().gridState());
}

QCoro::Task<> LedgerController::printHandler() {
    QPointer<LedgerController> self(this);
    const PageWatch watch;
    // Everything the printout needs is copied before the first wait, so entries or dates that
    // change meanwhile cannot mix into it.
    ledger::LedgerPrintInput in;
    in.account = accountModel.value();
    in.transactions = transactions.value();
    in.fromDate = fromDateController.text.value();
    in.toDate = toDateController.text.value();
    in.totalCredit = totalCreditValue();
    in.totalDebit = totalDebititValue();
    in.letterhead = ledgerLetterhead();
    // This replaces the letterhead's own number with that of the selected location, so it must
    // follow the assignment above.
    in.letterhead.gstin = taxNumber();
    const ledger::PdfPrintLedger printout(std::move(in));
    const QByteArray bytes = ledgerFormat() == 0 ? co_await printout.generatePdf() : co_await printout.generatePdfF2();
    // If the user has left the page while the PDF was being made, neither the preview nor the
    // error message appears.
    if (!self || !watch.stillShown()) co_return;
    if (bytes.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("The ledger could not be printed"));
        co_return;
    }
    Q_ASSERT(openPreview);
    if (openPreview) openPreview(bytes, previewName());
}

// A return opens the same page as the document kind it belongs to. An unknown kind or a missing
// reference gives nothing, so a tap on the opening row has no effect.
std::optional<std::pair<QString, QVariant>> LedgerController::sourceRoute(const QString& refType,
                                                                          const QString& refId) {
    if (refType.isEmpty() || refId.isEmpty()) return std::nullopt;
    if (refType == u"purchase" || refType == u"purchaseReturn")
        return std::pair{QStringLiteral("/purchase-detail"), QVariant(QVariantList{refId})};
    if (refType == u"sale" || refType == u"saleReturn")
        return std::pair{QStringLiteral("/sale-detail"), QVariant(QVariantList{refId})};
    if (refType == u"expensePurchase" || refType == u"expensePurchaseReturn")
        return std::pair{QStringLiteral("/expense-purchase-detail"), QVariant(QVariantList{refId})};
    // The voucher page is given an object with the id under "_id", where the other pages get the
    // plain id.
    if (refType == u"voucher")
        return std::pair{QStringLiteral("/voucher-details"),
                         QVariant(QVariantList{QJsonObject{{QStringLiteral("_id"), refId}}})};
    return std::nullopt;
}

// The keys are looked up in the F1 columns, so the row must come from `rowF1`. A row with fewer
// cells than columns reads as empty text and opens nothing.
void LedgerController::onTapTableRowHandler(const GridRow& row) {
    const auto cellText = [&row, this](const QString& key) {
        const int c = columnIndex(grid.tableColumns, key);
        return c >= 0 && c < row.cells.size() ? row.cells.at(c).toString() : QString();
    };
    const auto route = sourceRoute(cellText(QStringLiteral("refType")), cellText(QStringLiteral("refId")));
    if (!route) return;
    if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(route->first, route->second));
}

}  // namespace kemora
