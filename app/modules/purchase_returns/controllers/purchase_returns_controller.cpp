/*
 * Ties getList() to one delayed reload that asks for the first 25 purchases of type "Return", so
 * quick repeated calls end in a single request.
 */
#include "app/modules/purchase_returns/controllers/purchase_returns_controller.h"

#include "app/data/api/services/purchase_services.h"

namespace kemora {

PurchaseReturnsController::PurchaseReturnsController(QObject* parent)
    : Controller(parent),
      list(new ListReload([] { return PurchaseServices::getPurchasesV2(QueryParams().add(QStringLiteral("pageNo"), 1).add(QStringLiteral("limit"), 25).add(QStringLiteral("type"), QStringLiteral("Return"))); }, 500, this)) {}

void PurchaseReturnsController::getList() { list->schedule(); }

}  // namespace kemora
