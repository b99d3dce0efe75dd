/*
 * Supplies the customers and suppliers page with the first 25 matching accounts through a delayed
 * reload.
 */
#include "app/modules/customers_suppliers/controllers/customers_suppliers_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/platform/session_access.h"

namespace kemora {

// The location is read inside the function, so each fetch uses the one current at that moment.
CustomersSuppliersController::CustomersSuppliersController(QObject* parent)
    : Controller(parent),
      list(new ListReload([] { return MasterServices::searchAccounts(SessionAccess::currentLocationId(), QueryParams().add(QStringLiteral("pageNo"), 1).add(QStringLiteral("limit"), 25).add(QStringLiteral("filter"), QStringLiteral("type=Customer,Supplier"))); }, 500, this)) {}

void CustomersSuppliersController::getAccounts() { list->schedule(); }

}  // namespace kemora
