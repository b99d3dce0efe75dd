// "/production-vouchers-details": opened from a voucher row with the record itself.
#include "app/modules/manufacturing/production_vouchers_details/bindings/production_vouchers_details_binding.h"
#include "app/modules/manufacturing/production_vouchers_details/views/production_vouchers_details_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::production_vouchers_details {

// The page factory looks the controller up in the registry, so the bind step must register it
// before the factory runs; the voucher itself travels in the route's arguments, not through this
// table.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/production-vouchers-details"),
                   {.bind = &ProductionVouchersDetailsBinding::dependencies,
                    .page = [] { return productionVouchersDetailsView(); }});
}

}  // namespace kemora::production_vouchers_details
