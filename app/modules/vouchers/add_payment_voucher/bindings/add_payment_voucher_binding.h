// The payment voucher form's page: a new controller at every opening, so a form left open elsewhere
// never lends its lines to another.
#pragma once

#include "app/modules/vouchers/kit/controllers/party_voucher_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddPaymentVoucherBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddPaymentVoucherController>()) r.remove<AddPaymentVoucherController>(true);
        r.lazyPut<AddPaymentVoucherController>();
    }
};

}  // namespace kemora
