#pragma once

#include "app/modules/sales/add_quotation/controllers/add_quotation_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening of the form starts from the start values: one left from an earlier opening goes first.
struct AddQuotationBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddQuotationController>()) r.remove<AddQuotationController>(true);
        r.lazyPut<AddQuotationController>();
    }
};

}  // namespace kemora
