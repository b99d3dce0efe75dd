/*
 * Loads the first 25 cash-in-hand and bank accounts through a delayed reload.
 */
#include "app/modules/payment_accounts/controllers/payment_accounts_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/platform/session_access.h"

namespace kemora {

// The location is read inside the loader, so a reload asks for the location selected when it runs.
PaymentAccountsController::PaymentAccountsController(QObject* parent)
    : Controller(parent),
      list(new ListReload([] { return MasterServices::searchAccounts(SessionAccess::currentLocationId(), QueryParams().add(QStringLiteral("pageNo"), 1).add(QStringLiteral("limit"), 25).add(QStringLiteral("filter"), QStringLiteral("type=Cash-in-hand,Bank Accounts"))); }, 500, this)) {}

void PaymentAccountsController::getAccounts() { list->schedule(); }

}  // namespace kemora
