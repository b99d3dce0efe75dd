// The page of "/add-payment-voucher": the vouchers kit's party voucher form for a payment.
#pragma once

class QWidget;

namespace kemora::add_payment_voucher {

QWidget* addPaymentVoucherPage();

}  // namespace kemora::add_payment_voucher
