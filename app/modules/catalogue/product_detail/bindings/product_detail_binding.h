#pragma once

#include "app/modules/catalogue/kit/controllers/product_detail_controller.h"
#include "app/modules/catalogue/product_detail/widgets/edit_variation_dialog.h"
#include "app/platform/registry.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The detail's controller lives with its route: each opening loads its own product. Its price
// editor is the module's side panel, the delete question the shared confirmation, the PDF export the
// shared options dialog.
struct ProductDetailBinding {
    static void dependencies() { Registry::instance().lazyPut<ProductDetailController>(&build); }

    static ProductDetailController* build() {
        auto* c = new ProductDetailController;
        c->openPriceEditor = [](ProductVariationModel line, std::function<void()> onClosed) {
            product_detail::editVariationDialog(line, std::move(onClosed));
        };
        c->confirm = ConfirmationHelper::askYesNo;
        c->exportPdf = [](QString title, GridSnapshot grid) { return plutoToPdf(std::move(title), std::move(grid)); };
        return c;
    }
};

}  // namespace kemora
