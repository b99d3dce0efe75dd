// The editor of one numbering series, over the series list.
#include "app/modules/vouchers/add_voucher_series/bindings/add_voucher_series_binding.h"
#include "app/modules/vouchers/add_voucher_series/views/add_voucher_series_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_voucher_series {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(
        QStringLiteral("/add-voucher-series"),
        {.bind = &AddVoucherSeriesBinding::dependencies, .page = [] {
             return askingBeforeLeaving(addVoucherSeriesView(Registry::instance().find<AddVoucherSeriesController>()));
         }});
}

}  // namespace kemora::add_voucher_series
