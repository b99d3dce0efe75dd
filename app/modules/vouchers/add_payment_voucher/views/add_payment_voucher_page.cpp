#include "app/modules/vouchers/add_payment_voucher/views/add_payment_voucher_page.h"

#include "app/modules/vouchers/kit/views/party_voucher_views.h"

namespace kemora::add_payment_voucher {

QWidget* addPaymentVoucherPage() {
    return new vouchers_kit::AddPaymentVoucherView;
}

}  // namespace kemora::add_payment_voucher
