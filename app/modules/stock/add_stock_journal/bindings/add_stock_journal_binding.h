#pragma once

#include "app/modules/stock/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening of the form starts from its own controller.
struct AddStockJournalBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddStockJournalController>()) r.remove<AddStockJournalController>(true);
        r.lazyPut<AddStockJournalController>();
    }
};

}  // namespace kemora
