/*
 * Registers the report's controller if none is there yet and points its openFilterPanel hook at
 * the view's filter panel, so the controller can open that panel without including any view code.
 * The hook is set before the registry receives the controller.
 */
#pragma once

#include "app/modules/stock/product_stock_summary_detailed_report/controllers/product_stock_summary_detailed_report_controller.h"
#include "app/modules/stock/product_stock_summary_detailed_report/views/product_stock_summary_detailed_report_view.h"
#include "app/platform/registry.h"

namespace kemora {

struct ProductStockSummaryDetailedReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProductStockSummaryDetailedReportController>([] {
            auto* c = new ProductStockSummaryDetailedReportController;
            c->openFilterPanel = [](auto* report) {
                product_stock_summary_detailed_report::openStockMovementFilter(report);
            };
            return c;
        });
    }
};

}  // namespace kemora
