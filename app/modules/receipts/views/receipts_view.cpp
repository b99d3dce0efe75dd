/*
 * Shows receipts in the voucher list view that payments provides, wrapped in a page with a back
 * button when opened above the shell; ReceiptsController must be registered beforehand.
 */
#include "app/modules/receipts/views/receipts_view.h"

#include "app/modules/accounts/views/account_list_views.h"
#include "app/modules/payments/views/voucher_list_views.h"
#include "app/modules/receipts/controllers/receipts_controller.h"
#include "app/platform/registry.h"

namespace kemora::receipts {

QWidget* receiptsView(bool aboveShell) {
    QWidget* list = payments::voucherListView(Registry::instance().find<ReceiptsController>(), aboveShell);
    return aboveShell ? accounts::pageWithBack(list) : list;
}

}  // namespace kemora::receipts
