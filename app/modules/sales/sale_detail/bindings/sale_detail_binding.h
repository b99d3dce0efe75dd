#pragma once

#include "app/modules/sales/kit/controllers/sale_detail_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The detail's controller lives with its route: each opening loads its own record.
struct SaleDetailBinding {
    static void dependencies() { Registry::instance().lazyPut<SaleDetailController>(&build); }

    static SaleDetailController* build() {
        auto* c = new SaleDetailController;
        c->exportPdf = [](QString title, GridSnapshot grid) { return plutoToPdf(std::move(title), std::move(grid)); };
        return c;
    }
};

}  // namespace kemora
