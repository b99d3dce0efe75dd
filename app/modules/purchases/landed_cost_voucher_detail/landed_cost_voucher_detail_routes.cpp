// The page a landed cost voucher's row opens, over the list.
#include "app/modules/purchases/landed_cost_voucher_detail/bindings/landed_cost_voucher_detail_binding.h"
#include "app/modules/purchases/landed_cost_voucher_detail/views/landed_cost_voucher_detail_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::landed_cost_voucher_detail {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/landed-cost-voucher-detail"),
                   {.bind = &LandedCostVoucherDetailBinding::dependencies,
                    .page = [] { return new LandedCostVoucherDetailView; }});
}

}  // namespace kemora::landed_cost_voucher_detail
