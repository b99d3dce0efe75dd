/*
 * Registers a factory for the receivables controller and gives it its two outside actions, the PDF
 * export and the filter panel, before handing it over.
 */
#pragma once

#include "app/modules/statements/total_receivable/controllers/total_receivable_controller.h"
#include "app/modules/statements/total_receivable/views/total_receivable_view.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

struct TotalReceivableBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<TotalReceivableController>([] {
            auto* c = new TotalReceivableController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            // The parameter hides the outer c, so the panel opens for the controller passed in.
            c->openFilterPanel = [](TotalReceivableController* c) { total_receivable::openReceivableFilter(c); };
            return c;
        });
    }
};

}  // namespace kemora
