// The payment voucher form's page: a new controller at every opening, so a form left open elsewhere
// never lends its lines to another; its dialogs and closing are the voucher forms' (the kit's).
#pragma once

#include "app/modules/vouchers/kit/controllers/party_voucher_controller.h"
#include "app/modules/vouchers/kit/widgets/voucher_dialogs.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddPaymentVoucherBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddPaymentVoucherController>()) r.remove<AddPaymentVoucherController>(true);
        r.lazyPut<AddPaymentVoucherController>(&vouchers_kit::newVoucherForm<AddPaymentVoucherController>);
    }
};

}  // namespace kemora
