// The receipt form's page ("/add-receipt-voucher"): the payment form's screens over the receipt
// controller.
#pragma once

#include "app/modules/vouchers/kit/views/party_voucher_views.h"

namespace kemora::add_receipt_voucher {

class AddReceiptVoucherView : public vouchers_kit::PartyVoucherPage {
    Q_OBJECT
public:
    explicit AddReceiptVoucherView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_receipt_voucher
