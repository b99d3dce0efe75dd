// The template gallery page, and its controller's question, sample picker and preview dialog.
#include "app/modules/sales/invoice_gallery/bindings/invoice_gallery_binding.h"
#include "app/modules/sales/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/sales/invoice_gallery/views/invoice_gallery_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/confirmation_helper.h"

namespace kemora::invoice_gallery {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/invoice-gallery"),
                   {.bind = &InvoiceGalleryBinding::dependencies, .page = [] { return new InvoiceGalleryView; }});
}

}  // namespace kemora::invoice_gallery
