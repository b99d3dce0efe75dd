/*
 * Builds the columns of the chart of accounts and runs its list. The filters put extra keys on the
 * query that the base class sends, and selectedLocations supplies its location list. A change of
 * the session's location resets that choice, then reloads both the list and the payment accounts.
 * The payment accounts are a separate load with a counter of their own, outside the base's paging.
 * Checked ids gather in selectedIds across pages until a batch update succeeds and clears them.
 */
#include "app/modules/accounts/kit/controllers/accounts_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/platform/registry.h"
#include "app/platform/session_access.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

namespace {

// Keys are read as Latin-1, but titles as UTF-8, because the bullets of the action column are not
// ASCII.
GridColumn accountColumn(const char* key, const char* title, GridColumnKind kind, GridWidth width, GridWidth minWidth) {
    GridColumn c;
    c.key = QString::fromLatin1(key);
    c.title = QString::fromUtf8(title);
    c.kind = kind;
    c.width = width;
    c.minWidth = minWidth;
    return c;
}

}  // namespace

QList<GridColumn> accountsColumns() {
    using K = GridColumnKind;
    const GridWidth p10{10, true}, p15{15, true};
    GridColumn id = accountColumn("id", "ID", K::text, {0, false}, {0, false});
    id.hidden = true;
    GridColumn sn = accountColumn("sn", "S/n", K::number, p10, p10);
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.footer = GridFooter::checkedCount;  // the rows checked on the shown page
    sn.footerText = QStringLiteral("Selected : ");
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    GridColumn customId = accountColumn("customId", "UID", K::text, p10, p10);
    customId.hidden = true;
    customId.frozen = GridFrozen::start;
    GridColumn name = accountColumn("name", "Name", K::text, {250, false}, {250, false});
    name.frozen = GridFrozen::start;
    name.titleAlignment = Qt::AlignCenter;
    name.footer = GridFooter::text;
    name.footerText = QStringLiteral("Total");
    GridColumn phone = accountColumn("phone", "Phone No", K::text, {200, false}, {80, false});
    GridColumn type = accountColumn("type", "Type", K::text, p15, p15);
    type.titleAlignment = Qt::AlignCenter;
    GridColumn balance = accountColumn("balance", "Balance", K::number, p15, p15);
    balance.format = QStringLiteral("#,###.##");
    balance.alignment = Qt::AlignRight | Qt::AlignVCenter;
    balance.titleAlignment = Qt::AlignCenter;
    balance.footer = GridFooter::sum;
    balance.signedFooter = true;
    // Copied from the finished balance column, so it takes over the format, alignment, widths and
    // signed sum footer; a change to balance above this line reaches both columns.
    GridColumn opening = balance;
    opening.key = QStringLiteral("openingBalance");
    opening.title = QStringLiteral("O.B");
    opening.hidden = true;
    GridColumn gstin = accountColumn("gstin", "TIN", K::text, {130, false}, {130, false});
    gstin.titleAlignment = Qt::AlignCenter;
    GridColumn fav = accountColumn("isFavourite", "SL", K::text, {80, false}, {80, false});
    fav.alignment = fav.titleAlignment = Qt::AlignCenter;
    GridColumn action = accountColumn("action", "•••", K::text, {110, false}, {100, false});
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    action.enableSorting = false;
    return {id, sn, customId, name, phone, type, balance, opening, gstin, fav, action};
}

AccountsController::AccountsController(QObject* parent) : AccountListBase(parent) {
    grid.tableColumns = accountsColumns();
}

void AccountsController::onInit() {
    // The coroutine runs on by itself after its task is dropped. Only the payment accounts load
    // here; the list waits for a call of getAccounts().
    auto task = getPaymentAccountsHandler();
    Q_UNUSED(task);
    resetLocations();
    // The location switch of the session: the one new location, then both lists again.
    if (SessionState* s = SessionState::current()) {
        // resetLocations() has to come first: getAccounts() takes the location list at the time of
        // the call, so in the other order the request would still name the old location.
        s->selectedLocation.subscribe(this, [this] {
            resetLocations();
            getAccounts();
            auto reload = getPaymentAccountsHandler();
            Q_UNUSED(reload);
        });
    }
}

void AccountsController::resetLocations() {
    // Without a session the choice is still one item, with an empty name and id, and
    // locationList() then gives an empty string.
    const SessionState* s = SessionState::current();
    const LocationModel location = s ? s->selectedLocation.value() : LocationModel();
    selectedLocations.assign(
        {MultiSelectItem{QJsonValue(location.name.value_or(QString())), QJsonValue(location.id.value_or(QString()))}});
}

// The ids go out in the order chosen, so "a1" and "b2" give "a1,b2". Each value must be a JSON
// string, as QJsonValue::toString() turns a number into an empty text.
QString AccountsController::locationList() const {
    QStringList ids;
    for (const MultiSelectItem& item : selectedLocations.value()) ids << item.value.toString();
    return ids.join(QLatin1Char(','));
}

void AccountsController::addOwnKeys(QueryParams& q) const {
    if (!typeController.text.value().isEmpty()) q.add(QStringLiteral("type"), typeController.text.value());
    // An absent id and an empty one both mean no filter, and then the key is left out of the query
    // altogether.
    if (const auto& g = selectedGroup.value().id; g && !g->isEmpty()) q.add(QStringLiteral("group"), *g);
    if (const auto& p = selectedPriceGroup.value().id; p && !p->isEmpty()) q.add(QStringLiteral("priceGroup"), *p);
}

QCoro::Task<> AccountsController::getPaymentAccountsHandler() {
    // The controller may be destroyed during the wait. The test of self therefore stands first in
    // the condition after it, before any member is read.
    QPointer<AccountsController> self(this);
    QueryParams query;
    query.add(QStringLiteral("type"), QStringLiteral("Cash-in-hand,Bank Accounts"));
    // Taken before the wait and compared after it: with loads 1 and 2 under way the counter stands
    // at 2, so answer 1 is dropped even if it comes first.
    const quint64 load = ++m_paymentAccountsLoad;
    // Asks for the session's current location, not selectedLocations, so the list's own location
    // filter does not change the payment accounts.
    auto call = MasterServices::searchAccounts(SessionAccess::currentLocationId(), query);
    std::optional<RecordPage<AccountModel>> page = co_await std::move(call);
    // An older load answering late never puts older balances back.
    if (!self || !page || load != m_paymentAccountsLoad) co_return;
    paymentAccounts.assign(std::move(page->page.docs));
}

void AccountsController::reloadPaymentAccounts() {
    if (auto* accounts = Registry::instance().findIfRegistered<AccountsController>()) {
        auto task = accounts->getPaymentAccountsHandler();
        Q_UNUSED(task);
    }
}

// The whole type text must match. Balances of 100 and -30 plus one absent balance give 70; a type
// that no loaded account has gives 0.
double AccountsController::paymentAccountsBalance(const QString& type) const {
    double sum = 0;
    for (const AccountModel& a : paymentAccounts.value())
        if (a.type.value_or(QString()) == type) sum += a.balance.value_or(0);
    return sum;
}

QList<AccountGroupModel> AccountsController::accountGroups() const {
    auto* groups = Registry::instance().findIfRegistered<AccountGroupsController>();
    return groups ? groups->accountGroups.value() : QList<AccountGroupModel>();
}

void AccountsController::openFilterMenuHandler() {
    // An unset hook stops a debug build here; where Q_ASSERT is compiled out, the call does
    // nothing.
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

void AccountsController::filterHandler(bool isReset) {
    if (isReset) {
        // A reset leaves selectedIds alone, so checked accounts stay chosen for a batch update.
        selectedGroup.set(AccountGroupModel());
        selectedPriceGroup.set(PriceGroupModel());
        priceGroupController.clear();
        searchController.clear();
        typeController.clear();
        resetLocations();
        isFiltered.set(false);
    }
    // Set before getAccounts() takes its query, since a narrower filter may have fewer pages than
    // the page now in force.
    pageNo.set(0);
    getAccounts();
}

// Writes only on a real change, so a repeated check event neither adds an id twice nor sets the
// list again.
void AccountsController::multiSelectModelHandler(bool isChecked, const QString& id) {
    const bool has = selectedIds.value().contains(id);
    if (isChecked && !has) selectedIds.append(id);
    if (!isChecked && has) {
        QList<QString> ids = selectedIds.value();
        ids.removeAll(id);
        selectedIds.assign(ids);
    }
}

// With 7 and 8 selected, the rows (8, false) and (9, true) leave 7 and 9.
void AccountsController::syncSelection(const QList<QPair<QString, bool>>& shownRows) {
    for (const auto& [id, checked] : shownRows) multiSelectModelHandler(checked, id);
}

void AccountsController::showBatchUpdateDialogue() {
    if (selectedIds.value().isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Select Accounts"));
        return;
    }
    Q_ASSERT(openBatchUpdate);
    if (openBatchUpdate) openBatchUpdate(this);
}

QCoro::Task<> AccountsController::batchUpdateHandler() {
    QPointer<AccountsController> self(this);
    // Filled before the wait, so rows checked or unchecked while the request runs do not alter
    // what is sent.
    MasterServices::AccountBatch batch{
        .accountIds = selectedIds.value(), .locationIds = {}, .groupId = batchGroup.value()};
    for (const MultiSelectItem& item : batchLocations.value()) batch.locationIds << item.value.toString();
    const bool done = co_await MasterServices::accountBatchUpdate(batch);
    // After a failure the dialog stays open and the checked rows, locations and group are kept.
    if (!self || !done) co_return;
    snackbarV2(AlertType::success, QStringLiteral("Batch Update Success"));
    if (closeBatchUpdate) closeBatchUpdate();
    selectedIds.assign({});
    batchLocations.assign({});
    batchGroup.set(QString());
    getAccounts();
}

}  // namespace kemora
