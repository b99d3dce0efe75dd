/*
 * Searches the accounts of the current location in two ways: getAccounts() schedules a reload of
 * `list`, while onInit() starts one fetch that fills paymentAccounts, the source for the balance
 * totals.
 */
#include "app/modules/accounts/controllers/accounts_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/platform/session_access.h"

#include <QJsonArray>
#include <QPointer>

namespace kemora {

// The location is read when the search runs, not here, so a reload uses the location current at
// that time. It asks for page 1 with at most 25 accounts.
AccountsController::AccountsController(QObject* parent)
    : Controller(parent),
      list(new ListReload([] { return MasterServices::searchAccounts(SessionAccess::currentLocationId(), QueryParams().add(QStringLiteral("pageNo"), 1).add(QStringLiteral("limit"), 25)); }, 500, this)) {}

void AccountsController::onInit() { getPaymentAccountsHandler(); }

void AccountsController::getAccounts() { list->schedule(); }

QCoro::Task<> AccountsController::getPaymentAccountsHandler() {
    QPointer<AccountsController> self(this);
    QueryParams query;
    query.add(QStringLiteral("type"), QStringLiteral("Cash-in-hand,Bank Accounts"));
    auto call = MasterServices::searchAccounts(SessionAccess::currentLocationId(), query);
    const std::optional<PaginationModel> page = co_await std::move(call);
    // The controller may be destroyed during the wait; a call without a result leaves the earlier
    // list in place.
    if (!self || !page) co_return;
    QList<AccountModel> accounts;
    for (const QJsonValue& doc : page->docs)
        if (doc.isObject()) accounts.append(AccountModel::fromJson(doc.toObject()));
    paymentAccounts.assign(accounts);
}

// Balances of 100, none and 50 under the asked type give 150. An account without a type matches
// only an empty `type`.
double AccountsController::paymentAccountsBalance(const QString& type) const {
    double sum = 0;
    for (const AccountModel& a : paymentAccounts.value())
        if (a.type.value_or(QString()) == type) sum += a.balance.value_or(0);
    return sum;
}

}  // namespace kemora
