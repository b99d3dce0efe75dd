/*
 * Registers how the purchase report's controller is made and joins it to the PDF export and the
 * filter panel, which it reaches only through two function members.
 */
#pragma once

#include "app/modules/reports/kit/views/product_wise_views.h"
#include "app/modules/reports/product_purchase_report/controllers/product_purchase_report_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The report's controller, kept while the shell shows its page.
struct ProductPurchaseReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProductPurchaseReportController>([] {
            auto* c = new ProductPurchaseReportController;
            // Both members must be set before the controller is returned, as it asserts them when
            // used.
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            // The controller comes in as an argument, so nothing is captured.
            c->openFilterPanel = [](ProductPurchaseReportController* self) {
                reports_kit::openProductWiseFilter(self);
            };
            return c;
        });
    }
};

}  // namespace kemora
