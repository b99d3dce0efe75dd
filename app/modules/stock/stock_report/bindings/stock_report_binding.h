/*
 * Registers the stock report's controller and hands it the PDF export and the filter panel as
 * functions, which keeps the controller free of the view code.
 */
#pragma once

#include "app/modules/stock/stock_report/controllers/stock_report_controller.h"
#include "app/modules/stock/stock_report/views/stock_report_view.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The report's controller lives with its route; the shell's page registers it itself.
struct StockReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        // Registers only when none is there yet, so running the binding again keeps the present
        // controller with its filters and rows.
        r.lazyPutIfMissing<StockReportController>([] {
            auto* c = new StockReportController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            c->openFilterPanel = [](auto* report) { stock_report::openStockReportFilter(report); };
            return c;
        });
    }
};

}  // namespace kemora
