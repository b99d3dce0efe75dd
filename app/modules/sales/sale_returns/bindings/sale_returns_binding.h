/*
 * Hands the registry a factory for the sale-returns controller and hooks the filter panel into
 * each one it builds, so the controller can open the panel through openFilterMenu.
 */
#pragma once

#include "app/modules/sales/kit/controllers/sale_returns_controller.h"
#include "app/modules/sales/sale_returns/views/sale_returns_view.h"
#include "app/platform/registry.h"

namespace kemora {

struct SaleReturnsBinding {
    static void dependencies() { Registry::instance().lazyPut<SaleReturnsController>(&build); }

    static SaleReturnsController* build() {
        auto* c = new SaleReturnsController;
        c->openFilterMenu = [](SaleReturnsController* list) { sale_returns::openSaleReturnsFilter(list); };
        return c;
    }
};

}  // namespace kemora
