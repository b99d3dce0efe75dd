// The landed cost voucher list, a page of its own over the shell (the side menu opens it so).
#include "app/modules/purchases/landed_cost_vouchers/bindings/landed_cost_vouchers_binding.h"
#include "app/modules/purchases/landed_cost_vouchers/views/landed_cost_vouchers_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::landed_cost_vouchers {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/landed-cost-vouchers"), {.bind = &LandedCostVouchersBinding::dependencies,
                                                             .page = [] { return new LandedCostVouchersView; }});
}

}  // namespace kemora::landed_cost_vouchers
