// The landed cost voucher form's page; its controller is built with its closing by the binding.
#include "app/modules/purchases/add_landed_cost_voucher/bindings/add_landed_cost_voucher_binding.h"
#include "app/modules/purchases/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_landed_cost_voucher {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-landed-cost-voucher"), {.bind = &AddLandedCostVoucherBinding::dependencies,
                                                                .page = [] { return new AddLandedCostVoucherView; }});
}

}  // namespace kemora::add_landed_cost_voucher
