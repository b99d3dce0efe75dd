// The receipt voucher form's page: a new controller at every opening, so a form left open elsewhere
// never lends its lines to another.
#pragma once

#include "app/modules/vouchers/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddReceiptVoucherBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddReceiptVoucherController>()) r.remove<AddReceiptVoucherController>(true);
        r.lazyPut<AddReceiptVoucherController>();
    }
};

}  // namespace kemora
