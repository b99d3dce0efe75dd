// "/add-production-voucher": opened by the voucher list and the area's "+" with [edit flag, the
// voucher or nothing, the list's reload].
#include "app/modules/manufacturing/add_production_voucher/bindings/add_production_voucher_binding.h"
#include "app/modules/manufacturing/add_production_voucher/views/add_production_voucher_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_production_voucher {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-production-voucher"),
                   {.bind = &AddProductionVoucherBinding::dependencies, .page = [] {
                        return addProductionVoucherView(Registry::instance().find<AddProductionVoucherController>());
                    }});
}

}  // namespace kemora::add_production_voucher
