#pragma once

#include "app/modules/vouchers/kit/controllers/payments_controller.h"
#include "app/modules/vouchers/kit/views/voucher_list_views.h"
#include "app/platform/registry.h"

namespace kemora {

// The payment vouchers' controller, kept while the shell shows its page.
struct PaymentsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<PaymentsController>(&vouchers_kit::newVoucherList<PaymentsController>);
    }
};

}  // namespace kemora
