/*
 * Puts a factory for the payables controller in the registry. The factory sets exportPdf before it
 * returns the controller, so code that finds the controller can export straight away.
 */
#pragma once

#include "app/modules/statements/kit/controllers/total_payable_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

struct TotalPayableBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<TotalPayableController>([] {
            auto* c = new TotalPayableController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            return c;
        });
    }
};

}  // namespace kemora
