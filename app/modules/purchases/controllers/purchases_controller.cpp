/*
 * Asks for the first page of 25 purchases through a ListReload, when the controller starts and
 * again at every getList call, which merely schedules the request.
 */
#include "app/modules/purchases/controllers/purchases_controller.h"

#include "app/data/api/services/purchase_services.h"

namespace kemora {

PurchasesController::PurchasesController(QObject* parent)
    : Controller(parent),
      list(new ListReload([] { return PurchaseServices::getPurchasesV2(QueryParams().add(QStringLiteral("pageNo"), 1).add(QStringLiteral("limit"), 25)); }, 500, this)) {}

void PurchasesController::onInit() { getList(); }

void PurchasesController::getList() { list->schedule(); }

}  // namespace kemora
