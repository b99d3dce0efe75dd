#pragma once

#include "app/modules/purchases/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The detail's controller lives with its route: each opening loads its own document.
struct ExpensePurchaseDetailBinding {
    static void dependencies() {
        Registry::instance().lazyPut<ExpensePurchaseDetailController>([] {
            auto* c = new ExpensePurchaseDetailController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            return c;
        });
    }
};

}  // namespace kemora
