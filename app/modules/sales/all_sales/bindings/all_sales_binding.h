/*
 * Ties the all-sales controller to its route. It is registered lazily with a factory, which plugs
 * in the filter panel and the PDF export as callbacks, so the controller's own code needs to name
 * neither of them.
 */
#pragma once

#include "app/modules/sales/all_sales/controllers/all_sales_controller.h"
#include "app/modules/sales/all_sales/views/all_sales_view.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The grid's controller lives with its route.
struct AllSalesBinding {
    static void dependencies() { Registry::instance().lazyPut<AllSalesController>(&build); }

    static AllSalesController* build() {
        auto* c = new AllSalesController;
        c->openFilterMenu = [](AllSalesController* grid) { all_sales::openAllSalesFilter(grid); };
        c->exportPdf = [](QString title, GridSnapshot grid) { return plutoToPdf(std::move(title), std::move(grid)); };
        return c;
    }
};

}  // namespace kemora
