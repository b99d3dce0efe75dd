// The bill-by-bill settlement voucher of one account, opened from the chart of accounts' row menu.
#include "app/modules/vouchers/add_bbm_settlement/bindings/add_bbm_settlement_binding.h"
#include "app/modules/vouchers/add_bbm_settlement/views/add_bbm_settlement_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_bbm_settlement {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(
        QStringLiteral("/add-bbm-settlement"),
        {.bind = &AddBbmSettlementBinding::dependencies, .page = [] {
             return askingBeforeLeaving(addBbmSettlementView(Registry::instance().find<AddBbmSettlementController>()));
         }});
}

}  // namespace kemora::add_bbm_settlement
