#pragma once

#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/sales/sales/views/sales_view.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller is the session's (registered at sign-in, through build); registering again
// changes nothing.
struct SalesBinding {
    static void dependencies() { Registry::instance().lazyPut<SalesController>(&build); }

    static SalesController* build() {
        auto* c = new SalesController;
        c->openFilterMenu = [](SalesController* list) { sales::openSalesFilter(list); };
        return c;
    }
};

}  // namespace kemora
