// The receipt voucher form: the payment form's design with money taken from each line's account
// into the cash or bank account.
#pragma once

#include "app/modules/vouchers/kit/controllers/party_voucher_controller.h"

namespace kemora {

class AddReceiptVoucherController : public PartyVoucherController {
    Q_OBJECT
public:
    explicit AddReceiptVoucherController(QObject* parent = nullptr)
        : PartyVoucherController(QStringLiteral("receipt"), parent) {}
};

}  // namespace kemora
