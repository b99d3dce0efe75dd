#pragma once

#include "app/modules/sales/kit/controllers/draft_sales_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The drafts' controller lives with the page that first asks for it and loads at its start.
struct DraftSalesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<DraftSalesController>();
    }
};

}  // namespace kemora
