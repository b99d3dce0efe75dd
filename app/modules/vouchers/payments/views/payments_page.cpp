/*
 * Shows the payment vouchers over the registered PaymentsController, which the binding has to
 * register first; only the top-level page is wrapped with a way back.
 */
#include "app/modules/vouchers/payments/views/payments_page.h"

#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/modules/vouchers/kit/controllers/payments_controller.h"
#include "app/modules/vouchers/kit/views/voucher_list_views.h"
#include "app/platform/registry.h"

namespace kemora::payments {

QWidget* paymentsPage(bool topLevel) {
    QWidget* list = vouchers_kit::voucherListView(Registry::instance().find<PaymentsController>(), topLevel);
    return topLevel ? accounts_kit::pageWithBack(list) : list;
}

}  // namespace kemora::payments
