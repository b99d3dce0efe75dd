#pragma once

#include "app/modules/vouchers/kit/controllers/journal_controller.h"
#include "app/modules/vouchers/kit/views/voucher_list_views.h"
#include "app/platform/registry.h"

namespace kemora {

// The journal vouchers' controller, kept while the shell shows its page.
struct JournalBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<JournalController>(&vouchers_kit::newVoucherList<JournalController>);
    }
};

}  // namespace kemora
