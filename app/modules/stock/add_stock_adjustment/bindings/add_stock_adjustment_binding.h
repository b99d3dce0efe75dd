#pragma once

#include "app/modules/stock/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/data_grid/select_variation.h"

namespace kemora {

// Each opening of the form starts from its own controller: one left from an earlier opening must
// never show its lines again.
struct AddStockAdjustmentBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddStockAdjustmentController>()) r.remove<AddStockAdjustmentController>(true);
        r.lazyPut<AddStockAdjustmentController>([] {
            auto* c = new AddStockAdjustmentController;
            c->chooseBatch = selectVariationHandlerView;
            return c;
        });
    }
};

}  // namespace kemora
