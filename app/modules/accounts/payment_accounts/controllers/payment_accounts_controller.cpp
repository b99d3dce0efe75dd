/*
 * Supplies what sets this list apart from the shared account list: its columns, its two account
 * types in the query, and a refresh that reaches beyond its own page.
 */
#include "app/modules/accounts/payment_accounts/controllers/payment_accounts_controller.h"

#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/accounts/kit/controllers/customers_suppliers_controller.h"
#include "app/platform/registry.h"

namespace kemora {

PaymentAccountsController::PaymentAccountsController(QObject* parent) : AccountListBase(parent) {
    grid.tableColumns = partyAccountColumns();
}

void PaymentAccountsController::onInit() {
    getAccounts();
}

void PaymentAccountsController::refreshData() {
    getAccounts();
    // A session without a registered AccountsController skips this step; the list's own reload is
    // already under way.
    if (auto* accounts = Registry::instance().findIfRegistered<AccountsController>()) {
        auto task = accounts->getPaymentAccountsHandler();
        Q_UNUSED(task);
    }
}

void PaymentAccountsController::addOwnKeys(QueryParams& q) const {
    q.add(QStringLiteral("type"), QStringLiteral("Bank Accounts,Cash-in-hand"));
}

}  // namespace kemora
