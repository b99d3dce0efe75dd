// The receipt voucher list of the current location (see VoucherListController).
#pragma once

#include "app/modules/vouchers/kit/controllers/voucher_list_controller.h"

namespace kemora {

class ReceiptsController : public VoucherListController {
    Q_OBJECT
public:
    explicit ReceiptsController(QObject* parent = nullptr)
        : VoucherListController(VoucherListKind::receipts(), parent) {}
};

}  // namespace kemora
