/*
 * Registers the product report's controller in the registry and gives it the function that opens
 * its filter panel, which keeps the controller's own code free of any view header.
 */
#pragma once

#include "app/modules/reports/product_report/controllers/product_report_controller.h"
#include "app/modules/reports/product_report/views/product_report_view.h"
#include "app/platform/registry.h"

namespace kemora {

struct ProductReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<ProductReportController>([] {
            auto* c = new ProductReportController;
            c->openFilterPanel = [](ProductReportController* self) { product_report::openProductReportFilter(self); };
            return c;
        });
    }
};

}  // namespace kemora
