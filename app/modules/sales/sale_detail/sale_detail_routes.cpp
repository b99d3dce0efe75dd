// One sale or sale return, a page of its own above the shell; its PDF export is the shared
// options dialog.
#include "app/modules/sales/kit/controllers/sale_detail_controller.h"
#include "app/modules/sales/sale_detail/bindings/sale_detail_binding.h"
#include "app/modules/sales/sale_detail/views/sale_detail_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::sale_detail {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/sale-detail"),
                   {.bind = &SaleDetailBinding::dependencies, .page = [] { return new SaleDetailView; }});
}

}  // namespace kemora::sale_detail
