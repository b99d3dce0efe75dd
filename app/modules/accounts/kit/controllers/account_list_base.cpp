/*
 * Does the shared work of the account lists: it asks the server for one page at a time, holds the
 * accounts returned and runs delete and favourite on them. Page, sort and filter changes go
 * through getAccounts, which stores the query and restarts a single-shot timer. When the timer
 * ends the request gets a number, and load applies an answer only while that number is the latest.
 * Delete passes a permission check, the passcode step when a UserstateController is registered,
 * and a confirmation before anything is sent.
 */
#include "app/modules/accounts/kit/controllers/account_list_base.h"

#include "app/data/api/services/master_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/platform/registry.h"
#include "app/platform/session_access.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

namespace kemora {

// Only these four types, spelled exactly so, get a colour. Zero counts with the positive balances:
// 0 takes the first colour, -0.01 the second.
std::optional<QRgb> balanceColour(const QString& type, double balance) {
    static const QStringList coloured{QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors"),
                                      QStringLiteral("Bank Accounts"), QStringLiteral("Cash-in-hand")};
    if (!coloured.contains(type)) return std::nullopt;
    return balance >= 0 ? QRgb(0xFF3BCF88) : QRgb(0xFFEB6363);
}

// Fixed notation with two decimals: 1234.5 becomes "1234.50", and large sums never turn into
// exponent form.
QString balanceText(double balance) {
    return QString::number(balance, 'f', 2);
}

// A missing balance stays an invalid value, so the grid can tell it from a real 0, while a missing
// opening balance becomes 0. Phone and GST number read "N/A" when missing or empty.
GridRow accountGridRow(const QList<GridColumn>& columns, const AccountModel& a, int position) {
    const QString id = a.id.value_or(QString());
    const QString na = QStringLiteral("N/A");
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("customId"), a.customId.value_or(QString())},
                    {QStringLiteral("name"), a.name.value_or(QString())},
                    {QStringLiteral("phone"), a.phone && !a.phone->isEmpty() ? *a.phone : na},
                    {QStringLiteral("type"), a.type.value_or(QString())},
                    {QStringLiteral("balance"), a.balance ? QVariant(*a.balance) : QVariant()},
                    {QStringLiteral("openingBalance"), a.openingBalance.value_or(0)},
                    {QStringLiteral("gstin"), a.gstin && !a.gstin->isEmpty() ? *a.gstin : na},
                    {QStringLiteral("isFavourite"), QString()},
                    {QStringLiteral("action"), QString()}});
}

// The row number comes from the account's address inside the list, not from a search: the third
// element lies at offset 2 and gets 3. The builder must therefore be given a reference into the
// list itself and not a copy. The number is 0 once the list is gone.
std::function<GridRow(const AccountModel&)> accountRowBuilder(const AccountListBase* list, QList<GridColumn> columns) {
    QPointer<const AccountListBase> self(list);
    return [self, columns = std::move(columns)](const AccountModel& a) {
        int position = 0;
        if (self) {
            const QList<AccountModel>& all = self->accounts.value();
            const qsizetype at = &a - all.constData();
            if (at >= 0 && at < all.size()) position = int(at + 1);
        }
        return accountGridRow(columns, a, position);
    };
}

AccountListBase::AccountListBase(QObject* parent) : Controller(parent), m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    // Never early: the wait is what a burst of keystrokes is measured against.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // The number is taken when the wait ends, not when the reload is asked for, so a request
        // already on its way may still be applied during the wait.
        const quint64 number = ++m_number;
        auto task = load(m_pending, m_pendingLocations, number);
        Q_UNUSED(task);
    });
}

QString AccountListBase::locationList() const {
    return SessionAccess::currentLocationId();
}

QueryParams AccountListBase::getPayLoad() {
    QueryParams q;
    q.add(QStringLiteral("pageNo"), pageNo.value()).add(QStringLiteral("limit"), limit.value());
    addOwnKeys(q);
    if (!searchController.text.value().isEmpty()) q.add(QStringLiteral("search"), searchController.text.value());
    serverFilters.sentFilters = addGridQuery(q, gridSort, gridFilters, &serverFilterTypeTitle);
    // The page number and the limit are the two keys sent without any filter. A search text makes
    // three and sets the flag; keys from addOwnKeys count too.
    isFiltered.set(q.items().size() > 2);
    return q;
}

void AccountListBase::getAccounts() {
    // The query is the state now, not when the wait ends.
    m_pending = getPayLoad();
    m_pendingLocations = locationList();
    // Starting a running timer begins the wait again, so a burst of calls ends in one request that
    // carries the last query.
    m_timer->start(timing::scaled(kReloadDelayMs));
}

bool AccountListBase::isWaiting() const {
    return m_timer->isActive();
}

void AccountListBase::getData(int page, int pageSize) {
    pageNo.set(page);
    limit.set(pageSize);
    getAccounts();
}

void AccountListBase::setGridSort(std::optional<GridSort> sort) {
    gridSort = std::move(sort);
    getAccounts();
}

void AccountListBase::setGridFilters(QList<GridFilter> filters) {
    gridFilters = std::move(filters);
    const bool hasFilter = !gridFilters.isEmpty();
    // The new filters are stored before this check, but a change that serverFilters does not
    // report as one asks for no reload.
    if (!serverFilters.gridChanged(gridFilters)) return;
    // The current page may not exist in the shorter filtered result, so filtering starts again at
    // page 0. Clearing the filters keeps the page.
    if (hasFilter) pageNo.set(0);
    getAccounts();
}

// Starts no reload itself. It has to come before getAccounts, which builds its query at once from
// the sort and filters held here.
void AccountListBase::forgetGridView() {
    gridSort.reset();
    gridFilters.clear();
    serverFilters = {};
}

// The parameters are taken by value, since a newer getAccounts may replace the pending query while
// this call is still waiting.
QCoro::Task<> AccountListBase::load(QueryParams query, QString locations, quint64 number) {
    QPointer<AccountListBase> self(this);
    grid.tableLoading.set(true);
    isLoading.set(true);
    auto call = MasterServices::searchAccounts(std::move(locations), std::move(query));
    std::optional<RecordPage<AccountModel>> page = co_await std::move(call);
    // A newer page was asked for meanwhile: its answer alone counts and ends the loading.
    if (!self || number != m_number) co_return;
    // Without an answer the old accounts and page counts stay, and only the loading marks are
    // cleared below.
    if (page) {
        // The server's page size replaces the one asked for, with 25 when it names none, and the
        // next query sends it as the limit.
        limit.set(int(page->fields.perPage.value_or(25)));
        // The page is read for its counts before its accounts are moved out of it.
        setPageCounts(*this, page->page);
        accounts.assign(std::move(page->page.docs));
    }
    grid.tableLoading.set(false);
    isLoading.set(false);
}

// The pointer leads into the list, so it must not be kept across a reload or a replace. An empty
// id finds nothing; otherwise it would match an account that has no id.
const AccountModel* AccountListBase::accountById(const QString& id) const {
    if (id.isEmpty()) return nullptr;
    for (const AccountModel& a : accounts.value())
        if (a.id.value_or(QString()) == id) return &a;
    return nullptr;
}

// Adds up the loaded page only, not all accounts on the server; a missing balance counts as 0.
double AccountListBase::balanceTotal() const {
    double sum = 0;
    for (const AccountModel& a : accounts.value()) sum += a.balance.value_or(0);
    return sum;
}

void AccountListBase::deleteHandler(const QString& id) {
    const SessionState* s = SessionState::current();
    if (!s || !s->handlePermissionCheck({QStringLiteral("Delete Account")})) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        return;
    }
    QPointer<AccountListBase> self(this);
    // The passcode step receives this as a callback and may run it later, so the list is checked
    // again and the id is copied.
    auto run = [self, id] {
        if (!self) return;
        auto task = self->deleteAsked(id);
        Q_UNUSED(task);
    };
    if (auto* session = Registry::instance().findIfRegistered<UserstateController>())
        session->passcodeAuth(run);
    else
        run();
}

QCoro::Task<> AccountListBase::deleteAsked(QString id) {
    QPointer<AccountListBase> self(this);
    // A debug build stops here when confirm is not set; a release build returns, so nothing is
    // deleted without the question.
    Q_ASSERT(confirm);
    if (!confirm) co_return;
    const bool yes = co_await confirm(QStringLiteral("Are you sure you want to remove"));
    if (!self || !yes) co_return;
    isLoading.set(true);
    const bool deleted = co_await MasterServices::deleteAccount(id);
    if (!self) co_return;
    if (deleted) snackbarV2(AlertType::success, QStringLiteral("Sucess"));
    isLoading.set(false);
    // The list is reloaded after a failed delete too, so it shows what the server holds.
    getAccounts();
}

QCoro::Task<> AccountListBase::favouriteHandler(QString id) {
    QPointer<AccountListBase> self(this);
    isLoading.set(true);
    const bool done = co_await MasterServices::favouriteAccount(id);
    if (!self) co_return;
    if (done) {
        snackbarV2(AlertType::success, QStringLiteral("Sucess"));
        // Lists that do not reload flip the mark on the one account in place. A missing mark
        // counts as false, so the first tap sets it to true.
        if (!reloadsAfterFavourite()) {
            for (qsizetype i = 0; i < accounts.size(); ++i) {
                if (accounts.at(i).id.value_or(QString()) != id) continue;
                // A changed copy goes back through the list's own replace, since the elements are
                // not edited directly.
                AccountModel a = accounts.at(i);
                a.isFavourite = !a.isFavourite.value_or(false);
                accounts.replace(i, a);
                break;
            }
        }
    }
    isLoading.set(false);
    // Where a reload is used it also follows a failed request, and it comes after the loading mark
    // is cleared because load sets that mark itself.
    if (reloadsAfterFavourite()) getAccounts();
}

}  // namespace kemora
