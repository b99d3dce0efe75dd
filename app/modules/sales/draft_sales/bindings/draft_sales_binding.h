#pragma once

#include "app/modules/sales/draft_sales/views/draft_sales_view.h"
#include "app/modules/sales/kit/controllers/draft_sales_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The drafts' controller lives with the page that first asks for it and loads at its start.
struct DraftSalesBinding {
    static void dependencies() { Registry::instance().lazyPutIfMissing<DraftSalesController>(&build); }

    static DraftSalesController* build() {
        auto* c = new DraftSalesController;
        c->openFilterMenu = [](DraftSalesController* list) { draft_sales::openDraftFilter(list); };
        return c;
    }
};

}  // namespace kemora
