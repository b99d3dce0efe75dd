// The numbering series list, from the settings' "Voucher Series" tile. Its controller is the
// session's store (registered at sign-in); the page finds it, or registers one when there is none.
#include "app/modules/vouchers/voucher_series/bindings/voucher_series_binding.h"
#include "app/modules/vouchers/voucher_series/views/voucher_series_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::voucher_series {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/voucher-series"),
                   {.bind = &VoucherSeriesBinding::dependencies,
                    .page = [] { return voucherSeriesView(Registry::instance().find<VoucherSeriesController>()); }});
}

}  // namespace kemora::voucher_series
