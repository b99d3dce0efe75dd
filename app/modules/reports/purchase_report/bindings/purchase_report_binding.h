/*
 * Registers the factory for the purchase report controller and connects its filter and print
 * callbacks to the functions that open those panels.
 */
#pragma once

#include "app/modules/reports/purchase_report/controllers/purchase_report_controller.h"
#include "app/modules/reports/purchase_report/views/purchase_report_view.h"
#include "app/platform/registry.h"

namespace kemora {

// The purchase report's controller, made at its first use; a registered one stays.
struct PurchaseReportBinding {
    // Both the route and the large layout call this, so it has to bear repeating. The callbacks
    // are set before the controller is handed out, because openFilterMenuHandler and
    // printPdfHandler assert that they exist.
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<PurchaseReportController>([] {
            auto* c = new PurchaseReportController;
            c->openFilterPanel = [](PurchaseReportController* self) {
                purchase_report::openPurchaseReportFilter(self);
            };
            c->openPrintOptions = [](PurchaseReportController* self) {
                purchase_report::openPurchaseReportPrintOptions(self);
            };
            return c;
        });
    }
};

}  // namespace kemora
