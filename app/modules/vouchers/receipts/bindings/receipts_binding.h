#pragma once

#include "app/modules/vouchers/kit/controllers/receipts_controller.h"
#include "app/modules/vouchers/kit/views/voucher_list_views.h"
#include "app/platform/registry.h"

namespace kemora {

// The receipt vouchers' controller, kept while the shell shows its page.
struct ReceiptsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ReceiptsController>(&vouchers_kit::newVoucherList<ReceiptsController>);
    }
};

}  // namespace kemora
