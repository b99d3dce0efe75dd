#pragma once

#include "app/modules/stock/stock_journal/controllers/stock_journals_controller.h"
#include "app/modules/stock/stock_journal/views/stock_journals_view.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route.
struct StockJournalBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<StockJournalsController>(&stock_journal::newStockJournalsController);
    }
};

}  // namespace kemora
