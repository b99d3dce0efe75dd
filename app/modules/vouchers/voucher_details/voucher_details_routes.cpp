// A voucher's details, over the window; a delete closes them with `true` so the opener reloads.
#include "app/modules/vouchers/voucher_details/bindings/voucher_details_binding.h"
#include "app/modules/vouchers/voucher_details/views/voucher_details_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::voucher_details {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/voucher-details"),
                   {.bind = &VoucherDetailsBinding::dependencies,
                    .page = [] { return voucherDetailsView(Registry::instance().find<VoucherDetailsController>()); }});
}

}  // namespace kemora::voucher_details
