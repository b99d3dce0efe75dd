// "/production-vouchers": the production vouchers alone (the manufacturing landing shows the same
// list as its first tab).
#include "app/modules/manufacturing/production_vouchers/bindings/production_vouchers_binding.h"
#include "app/modules/manufacturing/kit/views/production_vouchers_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

namespace kemora::production_vouchers {

void registerRoutes(ScreenRoutes& routes) {
    manufacturing_kit::installHooks();
    routes.addPage(QStringLiteral("/production-vouchers"), {.bind = &ProductionVouchersBinding::dependencies, .page = [] {
                                                                PageScaffold frame = makePageScaffold(QStringLiteral("Production Vouchers"));
                                                                frame.body->addWidget(
                                                                    manufacturing_kit::productionVouchersView(Registry::instance().find<ProductionVouchersController>()), 1);
                                                                return frame.page;
                                                            }});
}

}  // namespace kemora::production_vouchers
