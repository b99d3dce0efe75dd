#pragma once

#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening of the form starts from its own controller: one left from an earlier opening must
// never show its lines again.
struct AddSalesReturnBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddSalesReturnController>()) r.remove<AddSalesReturnController>(true);
        r.lazyPut<AddSalesReturnController>();
    }
};

}  // namespace kemora
