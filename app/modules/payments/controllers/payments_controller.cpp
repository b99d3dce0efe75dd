/*
 * Loads the first 25 vouchers of type Payment, at start and on request.
 */
#include "app/modules/payments/controllers/payments_controller.h"

#include "app/data/api/services/master_services.h"

namespace kemora {

PaymentsController::PaymentsController(QObject* parent)
    : Controller(parent),
      list(new ListReload([] { return MasterServices::getPaymentVouchersV2(QueryParams().add(QStringLiteral("pageNo"), 1).add(QStringLiteral("limit"), 25).add(QStringLiteral("type"), QStringLiteral("Payment"))); }, 500, this)) {}

// Another getVouchers() within 500 ms takes the place of this one, so the two end in one load.
void PaymentsController::onInit() { getVouchers(); }

void PaymentsController::getVouchers() { list->schedule(); }

}  // namespace kemora
