/*
 * Makes each opening of the form begin with a new controller by removing a registered one and then
 * registering a factory.
 */
#pragma once

#include "app/modules/stock/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/data_grid/select_variation.h"

namespace kemora {

// Each opening of the form starts from its own controller.
struct AddStockJournalBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddStockJournalController>()) r.remove<AddStockJournalController>(true);
        r.lazyPut<AddStockJournalController>([] {
            auto* c = new AddStockJournalController;
            // Set before the controller is handed out, so batchFor has a picker to ask.
            c->chooseBatch = selectVariationHandlerView;
            return c;
        });
    }
};

}  // namespace kemora
