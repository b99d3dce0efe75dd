// The receipt voucher form's page: a new controller at every opening, so a form left open elsewhere
// never lends its lines to another; its dialogs and closing are the voucher forms' (the kit's).
#pragma once

#include "app/modules/vouchers/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "app/modules/vouchers/kit/widgets/voucher_dialogs.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddReceiptVoucherBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddReceiptVoucherController>()) r.remove<AddReceiptVoucherController>(true);
        r.lazyPut<AddReceiptVoucherController>(&vouchers_kit::newVoucherForm<AddReceiptVoucherController>);
    }
};

}  // namespace kemora
