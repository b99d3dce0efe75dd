/*
 * Shows the receipt vouchers over the registered ReceiptsController, which the binding has to
 * register first; only the page above the shell is wrapped with a way back.
 */
#include "app/modules/vouchers/receipts/views/receipts_view.h"

#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/modules/vouchers/kit/controllers/receipts_controller.h"
#include "app/modules/vouchers/kit/views/voucher_list_views.h"
#include "app/platform/registry.h"

namespace kemora::receipts {

QWidget* receiptsView(bool aboveShell) {
    QWidget* list = vouchers_kit::voucherListView(Registry::instance().find<ReceiptsController>(), aboveShell);
    return aboveShell ? accounts_kit::pageWithBack(list) : list;
}

}  // namespace kemora::receipts
