// The payment voucher list of the current location (see VoucherListController).
#pragma once

#include "app/modules/vouchers/kit/controllers/voucher_list_controller.h"

namespace kemora {

class PaymentsController : public VoucherListController {
    Q_OBJECT
public:
    explicit PaymentsController(QObject* parent = nullptr)
        : VoucherListController(VoucherListKind::payments(), parent) {}
};

}  // namespace kemora
