/*
 * Fetches the first 25 vouchers of type "Receipt" through a ListReload with a 500 ms delay;
 * starting the controller and every later getVouchers call go through the same schedule.
 */
#include "app/modules/receipts/controllers/receipts_controller.h"

#include "app/data/api/services/master_services.h"

namespace kemora {

ReceiptsController::ReceiptsController(QObject* parent)
    : Controller(parent),
      list(new ListReload([] { return MasterServices::getPaymentVouchersV2(QueryParams().add(QStringLiteral("pageNo"), 1).add(QStringLiteral("limit"), 25).add(QStringLiteral("type"), QStringLiteral("Receipt"))); }, 500, this)) {}

void ReceiptsController::onInit() { getVouchers(); }

void ReceiptsController::getVouchers() { list->schedule(); }

}  // namespace kemora
