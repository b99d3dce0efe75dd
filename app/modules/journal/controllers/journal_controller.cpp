/*
 * Requests the first 25 vouchers of type Journal through one shared reload, scheduled when the
 * controller starts and again by each getVouchers call; no later page is requested here.
 */
#include "app/modules/journal/controllers/journal_controller.h"

#include "app/data/api/services/master_services.h"

namespace kemora {

JournalController::JournalController(QObject* parent)
    : Controller(parent),
      list(new ListReload([] { return MasterServices::getPaymentVouchersV2(QueryParams().add(QStringLiteral("pageNo"), 1).add(QStringLiteral("limit"), 25).add(QStringLiteral("type"), QStringLiteral("Journal"))); }, 500, this)) {}

void JournalController::onInit() { getVouchers(); }

void JournalController::getVouchers() { list->schedule(); }

}  // namespace kemora
