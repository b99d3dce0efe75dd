// The journal voucher list of the current location (see VoucherListController).
#pragma once

#include "app/modules/vouchers/kit/controllers/voucher_list_controller.h"

namespace kemora {

class JournalController : public VoucherListController {
    Q_OBJECT
public:
    explicit JournalController(QObject* parent = nullptr) : VoucherListController(VoucherListKind::journal(), parent) {}
};

}  // namespace kemora
