// One product with its lines, a page of its own above the shell; the price editor is the module's side
// panel, the delete question the shared confirmation, the PDF export the shared options dialog.
#include "app/modules/catalogue/kit/controllers/product_detail_controller.h"
#include "app/modules/catalogue/product_detail/bindings/product_detail_binding.h"
#include "app/modules/catalogue/product_detail/views/product_detail_view.h"
#include "app/modules/catalogue/product_detail/widgets/edit_variation_dialog.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora::product_detail {

void registerRoutes(ScreenRoutes& routes) {
    ProductDetailController::openPriceEditor = [](ProductVariationModel line, std::function<void()> onClosed) {
        editVariationDialog(line, std::move(onClosed));
    };
    ProductDetailController::confirm = ConfirmationHelper::askYesNo;
    ProductDetailController::exportPdf = [](QString title, GridSnapshot grid) {
        return plutoToPdf(std::move(title), std::move(grid));
    };
    routes.addPage(QStringLiteral("/product-detail"),
                   {.bind = &ProductDetailBinding::dependencies, .page = [] { return new ProductDetailView; }});
}

}  // namespace kemora::product_detail
