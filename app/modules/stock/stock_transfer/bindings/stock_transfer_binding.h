#pragma once

#include "app/modules/stock/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/modules/stock/stock_transfer/controllers/stock_transfer_controller.h"
#include "app/modules/stock/stock_transfer/views/stock_transfer_view.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route; the form's is made afresh by each opening of the form.
struct StockTransferBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<StockTransferController>(&stock_transfer::newStockTransferController);
        r.lazyPutIfMissing<AddStockTransferController>(&stock_transfer::newAddStockTransferController);
    }
};

}  // namespace kemora
