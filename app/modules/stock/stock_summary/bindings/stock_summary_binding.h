/*
 * Registers how the stock summary's controller is made and hands it the PDF dialog and the filter
 * panel as callbacks, so the controller's code names no widget.
 */
#pragma once

#include "app/modules/stock/stock_summary/controllers/stock_summary_controller.h"
#include "app/modules/stock/stock_summary/views/stock_summary_view.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

struct StockSummaryBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<StockSummaryController>([] {
            // Both callbacks are set before the controller is returned, because its export and
            // filter methods assert that they exist.
            auto* c = new StockSummaryController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            c->openFilterPanel = [](auto* report) { stock_summary::openStockSummaryFilter(report); };
            return c;
        });
    }
};

}  // namespace kemora
