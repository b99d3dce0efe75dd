#include "app/modules/accounts/controllers/accounts_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/helpers/session_access.h"

namespace kemora {

AccountsController::AccountsController(QObject* parent)
    : Controller(parent),
      list(new ListReload([] { return MasterServices::searchAccounts(SessionAccess::currentLocationId(), QueryParams().add(QStringLiteral("pageNo"), 1).add(QStringLiteral("limit"), 25)); }, 500, this)) {}

void AccountsController::getAccounts() { list->schedule(); }

}  // namespace kemora
