// One purchase or purchase return, a page of its own above the shell; its PDF export is the shared
// options dialog.
#include "app/modules/purchases/purchase_detail/bindings/purchase_detail_binding.h"
#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchases/purchase_detail/views/purchase_detail_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::purchase_detail {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/purchase-detail"),
                   {.bind = &PurchaseDetailBinding::dependencies, .page = [] { return new PurchaseDetailView; }});
}

}  // namespace kemora::purchase_detail
