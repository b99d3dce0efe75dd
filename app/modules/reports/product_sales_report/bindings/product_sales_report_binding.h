/*
 * Registers a lazy factory for the report controller and gives it its two callbacks, one that
 * turns a grid snapshot into a PDF and one that opens the filter panel.
 */
#pragma once

#include "app/modules/reports/kit/controllers/product_sales_report_controller.h"
#include "app/modules/reports/kit/views/product_wise_views.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The report's controller, kept while the shell shows its page.
struct ProductSalesReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        // The page route, the shell route and the view all come through here, so a controller that
        // is already registered must keep its place.
        r.lazyPutIfMissing<ProductSalesReportController>([] {
            auto* c = new ProductSalesReportController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            c->openFilterPanel = [](ProductSalesReportController* self) { reports_kit::openProductWiseFilter(self); };
            return c;
        });
    }
};

}  // namespace kemora
