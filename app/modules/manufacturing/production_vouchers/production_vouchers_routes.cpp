// "/production-vouchers": the production vouchers alone (the manufacturing landing shows the same
// list as its first tab).
#include "app/modules/manufacturing/kit/views/production_vouchers_view.h"
#include "app/modules/manufacturing/production_vouchers/bindings/production_vouchers_binding.h"
#include "app/modules/manufacturing/production_vouchers/views/production_vouchers_page.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::production_vouchers {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/production-vouchers"),
                   {.bind = &ProductionVouchersBinding::dependencies, .page = [] { return productionVouchersPage(); }});
}

}  // namespace kemora::production_vouchers
