#pragma once

#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The detail's controller lives with its route: each opening loads its own document.
struct PurchaseDetailBinding {
    static void dependencies() {
        Registry::instance().lazyPut<PurchaseDetailController>([] {
            auto* c = new PurchaseDetailController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            return c;
        });
    }
};

}  // namespace kemora
